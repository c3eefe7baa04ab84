// One hero and 30 units built from the hero templates, with their controllers, physics and hit
// checks, for 10,000 physics steps headless; reports the whole frame's cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/controls/input_manager.h"
#include "combat/hero/player_combat.h"
#include "combat/units/physics_layers.h"
#include "content/data/catalogue_loader.h"
#include "content/sandbox/sandbox_target.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/hero_content.h"
#include "content/templates/projectile_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/virtual_axes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/templates.h"
#include "engine/store/memory_settings_store.h"
#include "engine/store/settings.h"
#include "fight_stage.h"

namespace {

constexpr int kUnits = 30;
constexpr int kSteps = 10000;
constexpr float kStep = 0.02f;

// The stage comes first because it registers the templates that Instantiate looks up by name.
void BuildFight(engine::World& world) {
  const std::string hero = BuildFightStage(world);
  engine::Templates::Instantiate(hero, {0, 0, 0});
  // Three rows of ten, 0.7 apart in x and 1.5 in z: unit 12 is in column 2, row 1, at x = -2.4, z
  // = -0.5.
  for (int i = 0; i < kUnits; ++i) {
    engine::GameObject* unit = engine::Templates::Instantiate(
        hero, {-1.0f - 0.7f * static_cast<float>(i % 10), 0, -2.0f + 1.5f * static_cast<float>(i / 10)});
    // These come from the hero's template too, so tag and layer are changed to mark them as
    // enemies.
    unit->tag = "Enemy";
    unit->layer = PhysicsLayers::kEnemy;
    unit->AddComponent<SandboxTarget>();
  }
}

void BM_CombatFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    // A fixed seed, set before anything is built, gives each iteration the same random sequence.
    world->SetRandom(std::make_unique<engine::SeededRandom>(3));
    engine::InstallSettings(*world, std::make_unique<engine::MemorySettingsStore>());
    BuildFight(*world);
    // One frame before the clock starts keeps first-frame work out of the figure.
    world->Frame(kStep);
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) {
      // The direction changes every 200 steps (4 s), running 0, 1, -1, 0, -1, 1 and then over
      // again.
      if (step % 200 == 0)
        engine::VirtualAxes::Set("Horizontal",
                                 (step / 200) % 3 == 0 ? 0.0f : ((step / 200) % 2 ? 1.0f : -1.0f));
      // An attack every half second, in turn: step 0 sends Kick, step 25 Punch, step 50 Kick.
      if (step % 25 == 0)
        InputManager::instance->OnTouchScreenInputEvent(step % 50 ? "Punch" : "Kick", BUTTONSTATE::PRESS);
      world->Frame(kStep);
    }
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  // Shown as the time per frame (one physics step each).
  state.counters["frame"] =
      benchmark::Counter(static_cast<double>(kSteps),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each iteration is a whole fight, so two of them already time 20,000 frames.
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
