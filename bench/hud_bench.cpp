#include <benchmark/benchmark.h>

#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "engine/core/game_object.h"
#include "level_stage.h"
#include "screens/hub/ui_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every listed enemy reports its health, so the enemy bars stay up.
int ReportEnemies() {
  int reported = 0;
  for (const auto& handle : *EnemyManager::enemyList)
    if (handle && handle->activeInHierarchy())
      if (auto* health = handle->GetComponent<HealthSystem>(); health && reported < 3) {
        health->SubstractHealth(0);
        ++reported;
      }
  return reported;
}

// Chapter 1, level 3 once its first wave is out, with the HUD, the hero's bar, three enemy bars and a
// hit popup, drawn offscreen at 1280 x 720; one frame of it is written to hud_frame.png in the build tree.
void BM_LevelFrameWithHud(benchmark::State& state) {
  bench::DrawnLevel level;
  if (!level.Open(state, "Level_1_3", 150)) return;
  if (UIManager* hub = UIManager::instance.Get()) hub->UpdateHitNotifications(3, true, "");
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
    hero->GetComponent<HealthSystem>()->invulnerable = true;
  int bars = ReportEnemies();
  for (int i = 0; i < 20; ++i) level.world.Frame(kFrame);
  level.WriteShot("hud_frame.png");
  int64_t frames = 0;
  for (auto _ : state) {
    if (++frames % 60 == 0) bars = ReportEnemies();
    level.Frame();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["enemyBars"] = bars;
  state.counters["quads"] = static_cast<double>(level.ui->drawList().quads.size());
}
BENCHMARK(BM_LevelFrameWithHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
