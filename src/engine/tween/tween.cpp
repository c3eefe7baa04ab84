/*
 * Edits the TweenState that the handle shares with the service running it, so a change is seen
 * when that service next reads the state. A handle without state ignores these calls.
 */
#include "engine/tween/tween.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (state_) {
    // Zero runs one cycle, and every negative count becomes -1, endless.
    state_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    state_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUseGameTime(bool useGameTime) {
  if (state_) state_->useGameTime = useGameTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (state_) state_->paused = true;
}

void Tween::Resume() {
  if (state_) state_->paused = false;
}

void Tween::Kill() {
  // Only marks the state; the service drops its entry later.
  if (state_) state_->finished = true;
}

}  // namespace engine
