#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "engine/core/random.h"

namespace testing_support {

// A random source that hands out queued values in order. A queued integer outside the asked range,
// or a draw with nothing queued, fails the test (and returns the range's minimum).
class ScriptedRandom : public engine::RandomSource {
 public:
  ScriptedRandom(std::initializer_list<int> ints = {}, std::initializer_list<float> values = {})
      : ints_(ints), values_(values) {}

  void QueueInts(std::initializer_list<int> ints) { ints_.insert(ints_.end(), ints); }
  void QueueValues(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
  size_t intsLeft() const { return ints_.size(); }
  int intDraws() const { return intDraws_; }

  float Value() override { return Next(values_, 0.0f); }
  int Range(int minInclusive, int maxExclusive) override {
    ++intDraws_;
    const int value = Next(ints_, minInclusive);
    if (value < minInclusive || value >= maxExclusive) {
      ADD_FAILURE() << "scripted " << value << " is outside [" << minInclusive << ", " << maxExclusive << ")";
      return minInclusive;
    }
    return value;
  }
  float Range(float min, float /*max*/) override { return Next(values_, min); }

 private:
  template <class T>
  T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
      ADD_FAILURE() << "a random draw with nothing queued";
      return fallback;
    }
    T value = queue.front();
    queue.pop_front();
    return value;
  }

  std::deque<int> ints_;
  std::deque<float> values_;
  int intDraws_ = 0;
};

}  // namespace testing_support
