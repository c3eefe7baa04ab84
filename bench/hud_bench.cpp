#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/render/png_file.h"
#include "engine/render/render_frame.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/free_type_text_shaper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "offscreen_drawing.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"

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
  engine::World world;
  bench::OffscreenDrawing drawing;
  if (!drawing.Open(state)) return;
  engine::GlRenderer* renderer = drawing.renderer.get();
  engine::BulletPhysicsWorld::Install(world);
  engine::InputSystem::Install(world, std::make_unique<engine::ScriptedInput>());
  engine::Tweens::Install(world);
  engine::FreeTypeTextShaper shaper;
  engine::UiSystem& ui = engine::UiSystem::Install(world);
  ui.SetTextShaper(&shaper);
  auto& translations = world.SetService<engine::Translations>(std::make_unique<engine::Translations>());
  translations.LoadFolder((content::DataFolder() / "i18n").string());
  content::RegisterAll(content::DataFolder());
  engine::SceneManager::LoadScene("Level_1_3");
  for (int i = 0; i < 150; ++i) world.Frame(kFrame);
  if (UIManager* hub = UIManager::instance.Get()) {
    if (InitialPowerUp* panel = hub->PowerUpUI()) panel->gameObject().SetActive(false);
    hub->UpdateHitNotifications(3, true, "");
  }
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
    hero->GetComponent<HealthSystem>()->invulnerable = true;
  int bars = ReportEnemies();
  for (int i = 0; i < 20; ++i) world.Frame(kFrame);
  renderer->Draw(engine::CollectFrame(world), ui.drawList());
  engine::WritePng(renderer->Capture(), std::string(BRAWLER_BENCH_SHOTS_DIR) + "/hud_frame.png");
  int64_t frames = 0;
  for (auto _ : state) {
    if (++frames % 60 == 0) bars = ReportEnemies();
    world.Frame(kFrame);
    renderer->Draw(engine::CollectFrame(world), ui.drawList());
    renderer->Present();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["enemyBars"] = bars;
  state.counters["quads"] = static_cast<double>(ui.drawList().quads.size());
  drawing.renderer.reset();
}
BENCHMARK(BM_LevelFrameWithHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
