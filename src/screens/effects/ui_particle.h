#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "garage/reward_data.h"

namespace engine {
class RectTransform;
}
class RewardFlightHandler;

// Flies a burst of reward icons from its container into a target. With a reward handler given by
// Init, a flight of coins or gems credits its own amount when it starts and reports its arrival;
// without one it is display only.
class UIParticle : public engine::Component {
 public:
  std::vector<engine::Handle<engine::RectTransform>> particles;  // in flight order
  engine::Handle<engine::RectTransform> endPositionRectTransform;
  float delay = 0;
  float delayValue = 0.1f;  // stagger in seconds
  engine::Handle<RewardFlightHandler> loginHandler;
  int rewardAmount = 0;
  ERewardType rewardType = ERewardType::None;
  engine::Handle<engine::RectTransform> currentTransform;

  // From now on every flight credits and reports to the handler.
  void Init(RewardFlightHandler* handler);
  // Starts a flight; one still under way arrives at once first. The arrival comes
  // 2 x (icons + 1) x delayValue seconds of real time later.
  void OnEnterAnimation(int amount, ERewardType type);

 private:
  void ResetObject();

  engine::Tween arrival_;
};
