#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/memory_settings_store.h"

namespace testing_support {

// A fresh headless world for one test: stepped clock, seeded random, captured log, in-memory store.
class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;

  explicit TestWorld(uint64_t seed = 1);
  ~TestWorld();

  engine::World& world() { return *world_; }
  engine::LogCapture& log() { return log_; }
  engine::MemorySettingsStore& store() { return *store_; }

  // Runs frames of dt real seconds each.
  void Step(int frames = 1, float dt = kFrame);
  // Runs frames of dt until at least the given real seconds have passed.
  void StepSeconds(double seconds, float dt = kFrame);

 private:
  engine::LogCapture log_;
  std::unique_ptr<engine::World> world_;
  engine::MemorySettingsStore* store_ = nullptr;
};

}  // namespace testing_support
