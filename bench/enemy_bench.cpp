// One hero (unhurt) against 20 enemies of the enemy templates, with their AI, controllers, physics
// and hit checks, for 3,000 physics steps headless; reports the whole frame's cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/units/health_system.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/enemy_content.h"
#include "content/data/enemy_names.h"
#include "content/templates/hero_content.h"
#include "content/templates/projectile_content.h"
#include "content/data/catalogue_loader.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/templates.h"
#include "engine/store/memory_settings_store.h"
#include "engine/store/settings.h"

#include "fight_stage.h"

namespace {

// BuildFight uses 0 to kEnemies - 1 as indexes into content::kEnemyNames without a check, so this
// must not exceed the number of names there.
constexpr int kEnemies = 20;
constexpr int kSteps = 3000;
constexpr float kStep = 0.02f;

void BuildFight(engine::World& world) {
  const std::string heroTemplate = BuildFightStage(world);
  content::RegisterEnemyTemplates(BRAWLER_DATA_DIR);
  // The game is marked as started before the hero or an enemy exists.
  engine::GameObject::Create("Level")->AddComponent<GameManager>()->gameStarted = true;
  engine::GameObject* hero = engine::Templates::Instantiate(heroTemplate);
  // Keeps the hero from being worn down, so the enemies have a target for all the steps.
  hero->GetComponent<HealthSystem>()->invulnerable = true;
  for (int i = 0; i < kEnemies; ++i) {
    // Even numbers go left and odd ones right, each pair one unit further out: enemy 7 stands at x
    // = 3 + 3 = 6, z = -1 + 1.4 = 0.4.
    const float side = i % 2 ? 1.0f : -1.0f;
    engine::Templates::Instantiate(
        content::EnemyTemplateName(content::kEnemyNames[static_cast<size_t>(i)]),
        {side * (3.0f + static_cast<float>(i / 2)), 0, -1.0f + 0.2f * static_cast<float>(i % 10)});
  }
}

void BM_EnemyFightFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    // The same seed for each new world, set before the fight is built, so iterations draw the same
    // random sequence.
    world->SetRandom(std::make_unique<engine::SeededRandom>(5));
    engine::InstallSettings(*world, std::make_unique<engine::MemorySettingsStore>());
    BuildFight(*world);
    // Run untimed, so that work done once in the first frame does not count.
    world->Frame(kStep);
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) world->Frame(kStep);
    state.PauseTiming();
    // The world is torn down with the clock stopped; its cost is not part of a frame.
    world.reset();
    state.ResumeTiming();
  }
  // Shown as the time per frame (one physics step each).
  state.counters["frame"] =
      benchmark::Counter(static_cast<double>(kSteps),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Two fights give 6,000 timed frames.
BENCHMARK(BM_EnemyFightFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
