// Chapter 1, level 3 with twenty units in the camera's view (the hero and nineteen enemies around
// it), its HUD up, drawn offscreen at 1280 x 720: each frame is the whole frame of the game, the
// world's step, the collection of what the cameras see and the drawing. One frame of it is written to
// level_units_frame.png in the build tree.
#include <benchmark/benchmark.h>

#include "combat/units/health_system.h"
#include "content/data/enemy_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/scene/templates.h"
#include "level_stage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 19;

// Places the enemies on both sides of the hero, close enough to fight it and all within the view.
void SurroundHero(engine::GameObject& hero) {
  const engine::Vector3 at = hero.transform().position();
  for (int i = 0; i < kEnemies; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const engine::Vector3 place{at.x + side * (1.5f + 0.5f * static_cast<float>(i / 2)), at.y,
                                -2.5f + 0.55f * static_cast<float>(i % 10)};
    engine::Templates::Instantiate(content::EnemyTemplateName(content::kEnemyNames[static_cast<size_t>(i)]),
                                   place);
  }
}

// The figures the last collected frame drew.
int FiguresSeen(engine::World& world) {
  int seen = 0;
  for (const engine::FigureRenderer* figure : world.FindObjectsOfType<engine::FigureRenderer>())
    seen += figure->isVisible();
  return seen;
}

void BM_LevelFrameWithTwentyUnits(benchmark::State& state) {
  engine::LogCapture quiet;
  bench::DrawnLevel level;
  if (!level.Open(state, "Level_1_3", 150)) return;
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  if (!hero) {
    state.SkipWithError("the level has no hero");
    return;
  }
  hero->GetComponent<HealthSystem>()->invulnerable = true;
  SurroundHero(*hero);
  for (int i = 0; i < 30; ++i) level.world.Frame(kFrame);
  level.WriteShot("level_units_frame.png");
  int parts = 0;
  for (auto _ : state) {
    const engine::RenderFrame frame = level.Frame();
    parts = 0;
    for (const engine::CameraView& view : frame.views) parts += view.partCount();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["figures_seen"] = FiguresSeen(level.world);
  state.counters["parts"] = parts;
}
BENCHMARK(BM_LevelFrameWithTwentyUnits)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
