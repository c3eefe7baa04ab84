/*
 * Builds a world with seeded random numbers and an in-memory settings store, then advances it
 * frame by frame.
 */
#include "support/test_world.h"

#include "engine/core/random.h"
#include "engine/store/settings.h"

namespace testing_support {

TestWorld::TestWorld(uint64_t seed) : world_(std::make_unique<engine::World>()) {
  world_->SetRandom(std::make_unique<engine::SeededRandom>(seed));
  auto store = std::make_unique<engine::MemorySettingsStore>();
  // Taken before the move below gives the store away; store() reads through this pointer
  // afterwards.
  store_ = store.get();
  engine::InstallSettings(*world_, std::move(store));
}

TestWorld::~TestWorld() { world_.reset(); }

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world_->Frame(dt);
}

void TestWorld::StepSeconds(double seconds, float dt) {
  // The nanosecond absorbs rounding in the clock, which could otherwise cost one extra frame.
  const double end = world_->clock().realTime + seconds - 1e-9;
  while (world_->clock().realTime < end) world_->Frame(dt);
}

}  // namespace testing_support
