#include <benchmark/benchmark.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Receives the fighter's animation events, as a unit would.
class Receiver : public engine::Component {
 public:
  int calls = 0;
  static void RegisterMethods(engine::MethodTable& m) {
    m.Add("Check4Hit", &Receiver::Count);
    m.Add("Ready", &Receiver::Count);
    m.Add("PlaySFX", &Receiver::CountText);
  }
  void Count() { ++calls; }
  void CountText(const std::string&) { ++calls; }
};

// 200 fighters stepped once per iteration at 60 frames a second, each walking, stopping and
// punching on its own rhythm so transitions and events keep happening.
void AnimatorsPerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::LogCapture quiet;
  engine::World world;
  const auto fighter = engine::LoadAnimatorController(BRAWLER_SOURCE_DIR "/data/animation/test_fighter.json");
  if (!fighter.controller) {
    state.SkipWithError("test_fighter.json did not load");
    return;
  }
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Fighter");
    o->AddComponent<Receiver>();
    animators.push_back(o->AddComponent<engine::Animator>(fighter.controller));
  }
  auto& system = engine::AnimationSystem::Of(world);
  int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < count; ++i) {
      const int64_t beat = (frame + i * 7) % 90;
      if (beat == 0) animators[i]->SetFloat("MovementSpeed", 0.5f);
      if (beat == 40) animators[i]->SetFloat("MovementSpeed", 0);
      if (beat == 50 || beat == 60 || beat == 70) animators[i]->SetTrigger("Punch1");
    }
    system.Step(1.0f / 60, 1.0f / 60);
  }
  // Seconds of one animator's step, shown with an SI prefix (e.g. 50ns).
  state.counters["per_animator"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AnimatorsPerFrame)->Arg(200);

}  // namespace
