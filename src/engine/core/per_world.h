#pragma once

#include <utility>

#include "engine/core/reset_on_new_world.h"

namespace engine {

// A game-wide static value that returns to its initial value whenever a new world starts.
template <class T>
class PerWorld : public ResetOnNewWorld {
 public:
  PerWorld() : initial_(), value_() {}
  explicit PerWorld(T initial) : initial_(initial), value_(std::move(initial)) {}

  void ResetForNewWorld() override { value_ = initial_; }

  T& Get() { return value_; }
  const T& Get() const { return value_; }
  operator const T&() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  PerWorld& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  template <class U>
  bool operator==(const U& other) const {
    return value_ == other;
  }

 private:
  T initial_;
  T value_;
};

}  // namespace engine
