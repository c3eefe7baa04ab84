/*
 * Times three ways in which the engine calls into components: Update once a frame, delayed calls,
 * and messages sent by name. Each benchmark builds its own world and fills it with components that
 * do almost nothing, so the time measured is mostly that of the dispatch.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"

namespace {

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Receiver : public engine::Component {
 public:
  int calls = 0;
  // Invoke and SendMessage name the method by this string.
  static void RegisterMethods(engine::MethodTable& m) { m.Add("Hit", &Receiver::Hit); }
  void Hit(int amount) { calls += amount; }
};

// One frame of a world whose only work is dispatching Update to 10,000 components.
void BM_FrameUpdateDispatch(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
  // A first frame outside the loop keeps one-time start-up work out of the figure.
  world.Frame(0.0f);
  for (auto _ : state) world.Frame(0.0f);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameUpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scheduling and running delayed calls with n already pending: cost should grow as log n.
void BM_DelayedCallScheduling(benchmark::State& state) {
  engine::World world;
  auto* r = engine::GameObject::Create("r")->AddComponent<Receiver>();
  const int pending = static_cast<int>(state.range(0));
  // Due 1,000 seconds or more ahead on a clock that is not advanced here, so these stay queued
  // throughout.
  for (int i = 0; i < pending; ++i) r->Invoke("Hit", 1000.0f + static_cast<float>(i));
  for (auto _ : state) {
    // Due at once, so RunDue takes it out again and each pass starts with the same number pending.
    r->Invoke("Hit", 0.0f);
    world.delayedCalls().RunDue(world.clock().gameTime);
  }
  state.SetComplexityN(pending);
}
BENCHMARK(BM_DelayedCallScheduling)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oLogN);

void BM_SendMessageToEightComponents(benchmark::State& state) {
  engine::World world;
  engine::GameObject* o = engine::GameObject::Create("o");
  for (int i = 0; i < 8; ++i) o->AddComponent<Receiver>();
  for (auto _ : state) benchmark::DoNotOptimize(o->SendMessage("Hit", 1));
}
BENCHMARK(BM_SendMessageToEightComponents);

}  // namespace
