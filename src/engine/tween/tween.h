#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType { Restart, PingPong };

// The running state of one tween; owned by Tweens and by the Tween handles that refer to it.
struct TweenState {
  ObjectId target;  // the object whose tweens are stopped, paused and resumed together
  ObjectId guard;   // a component the tween writes to; the tween ends silently once it is gone
  float delay = 0;
  float duration = 0;
  double elapsed = 0;  // seconds counted since the tween was made, delay included
  Ease ease = Ease::Linear;
  int loops = 1;  // cycles to run; -1 repeats for ever
  LoopType loopType = LoopType::Restart;
  bool useGameTime = false;
  bool paused = false;
  bool started = false;
  bool finished = false;
  int64_t createdFrame = 0;
  std::any from;                               // explicit start value, when set
  std::function<void(const std::any&)> begin;  // reads or takes the start value when the delay ends
  std::function<void(float)> apply;            // writes the value for an eased fraction
  std::function<void()> onComplete;
};

// A handle to a tween: settings chain, and stays safe to use after the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Seconds to wait before the tween starts.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Runs count cycles (-1: for ever); the completion callback runs after the last one.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Counts scaled game time instead of real time, so the tween stands still at time scale 0.
  Tween& SetUseGameTime(bool useGameTime = true);
  // Called once when the tween reaches its end (never when it is killed or its target is gone).
  Tween& OnComplete(std::function<void()> callback);
  // The start value, in place of the value the target has when the delay ends. A single number
  // sets every component of a vector tween.
  template <class V>
  Tween& SetFrom(V value) {
    if (!state_) return *this;
    if constexpr (std::is_arithmetic_v<V>)
      state_->from = static_cast<float>(value);
    else
      state_->from = value;
    return *this;
  }

  void Pause();
  void Resume();
  // Ends the tween where it is, without its completion callback.
  void Kill();
  // Still running or waiting (not completed, killed or dropped with its target).
  bool alive() const { return state_ && !state_->finished; }
  bool paused() const { return state_ && state_->paused; }

 private:
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
