/*
 * Moves reward icons from their container to a target and back again. OnEnterAnimation hangs the
 * icons under the target and starts a timer tween; when it ends, ResetObject returns them, reports
 * to the handler and hides the object. A new flight first finishes a running one the same way, so
 * each start is matched by its own report.
 */
#include "screens/effects/ui_particle.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "screens/effects/reward_flight_handler.h"

namespace {
constexpr float kFlightTime = 0.6f;

// Adds in 64 bits and clamps: 2147483000 + 1000 stays at 2147483647 instead of overflowing.
int SaturatingSum(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlaySound(ERewardType type) {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  if (type == ERewardType::Gems) audio->PlayOneShot(AudioManager::AllSounds::GEM_COLLECT);
  if (type == ERewardType::Coins) audio->PlayOneShot(AudioManager::AllSounds::COIN_COLLECT);
}

// The claimed amount reaches the save when the flight starts, so no animation can lose it.
void Credit(int amount, ERewardType type) {
  if (type == ERewardType::Gems) GameConstants::gems = SaturatingSum(GameConstants::gems, amount);
  if (type == ERewardType::Coins) GameConstants::coins = SaturatingSum(GameConstants::coins, amount);
}
}  // namespace

void UIParticle::Init(RewardFlightHandler* handler) { loginHandler = handler; }

void UIParticle::OnEnterAnimation(int amount, ERewardType type) {
  // Has to run before the setup below, because ResetObject deactivates the object and brings the
  // icons home.
  if (arrival_.alive()) {
    arrival_.Kill();
    ResetObject();
  }
  engine::Log::Info(std::to_string(amount) + " animation");
  rewardAmount = amount;
  rewardType = type;
  gameObject().SetActive(true);
  currentTransform = GetComponent<engine::RectTransform>();
  PlaySound(type);
  if (loginHandler) Credit(amount, type);
  engine::RectTransform* target = endPositionRectTransform.Get();
  delay = 0;
  for (const auto& icon : particles) {
    // Without a target no icon moves, yet the timer still runs and the arrival is reported.
    if (!icon || !target) continue;
    icon->anchoredPosition = {0, 0};
    icon->SetParent(target, true);
    engine::UiTweens::AnchoredPosition(*icon, {0, 0}, kFlightTime)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad);
    delay += delayValue;
  }
  delay += delayValue;
  // Used both as the timer's delay and as its length. Three icons at 0.1 s give 0.4, so arrival
  // comes at 0.8 s, just when the third icon, started at 0.2 s, ends its 0.6 s flight.
  const float wait = delay;
  engine::Handle<UIParticle> self = this;
  arrival_ = engine::Tweens::Current()
                 .Value(&gameObject(), 0, 1, wait, [](float) {})
                 .SetDelay(wait)
                 .OnComplete([self] {
                   // The handle is tested because the component may be gone by then.
                   if (self) self->ResetObject();
                 });
  delay = 0;
}

void UIParticle::ResetObject() {
  engine::RectTransform* container = currentTransform.Get();
  for (const auto& icon : particles) {
    if (!icon) continue;
    // An icon still on its way stops where it is instead of flying on inside the container.
    engine::Tweens::Current().Kill(&icon->gameObject());
    if (container) icon->SetParent(container, true);
  }
  if (RewardFlightHandler* handler = loginHandler.Get()) handler->RewardUpdate();
  gameObject().SetActive(false);
}
