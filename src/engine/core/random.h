#pragma once

#include <cstdint>

#include "engine/core/vector3.h"

namespace engine {

// Where random numbers come from; tests install a scripted source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1].
  virtual float Value() = 0;
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform float in [min, max].
  virtual float Range(float min, float max) = 0;
};

// A seeded, platform-independent generator (xoshiro128**).
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed = 1);
  float Value() override;
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float min, float max) override;

 private:
  uint32_t Next();
  uint32_t s_[4];
};

// Static view of the current world's random source.
class Random {
 public:
  static float Value();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float min, float max);
  // A point inside the unit sphere.
  static Vector3 InsideUnitSphere();
};

}  // namespace engine
