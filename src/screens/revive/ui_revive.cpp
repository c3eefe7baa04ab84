/*
 * Runs the revive offer as a small state machine around hold_, which says whether the offer is
 * closed, counting down, or paused for a video or the store. The death event leads to
 * OnEnterAnimation, which fills the screen and starts a tween on the countdown bar. If the tween
 * completes, CountdownEnded hands over to the lose screen; if the video pays out first,
 * OnAdSucessfull kills the tween and revives the hero. Coming back without a reward passes through
 * Resume, and button clicks that pause the countdown count only while it is running.
 */
#include "screens/revive/ui_revive.h"

#include <string>

#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "screens/effects/ui_pops.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_lose.h"

namespace {
void SetText(const engine::Handle<engine::UiText>& text, int value) {
  if (engine::UiText* t = text.Get()) t->SetText(std::to_string(value));
}
}  // namespace

void UIRevive::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickWatchAdButton", &UIRevive::OnClickWatchAdButton);
  m.Add("OnAdSucessfull", &UIRevive::OnAdSucessfull);
  m.Add("OnAdUnSucessful", &UIRevive::OnAdUnSucessful);
  m.Add("UnPauseRevive", &UIRevive::UnPauseRevive);
  m.Add("OnClickCoinsButton", &UIRevive::OnClickCoinsButton);
  m.Add("OnClickGemsButton", &UIRevive::OnClickGemsButton);
}

void UIRevive::ListenForDeath() {
  PlayerCombat::onDeathScreen.Subscribe(this, [this](bool revive) {
    if (!revive) return;
    UIManager* hub = UIManager::instance.Get();
    if (!hub) return;
    hub->DisableAllScreens();
    OnEnterAnimation();
  });
}

void UIRevive::Awake() {
  AdsManager::RegisterRewardHandler(AdsManager::RewardTarget::Revive, *this, [this] { OnAdSucessfull(); });
}

void UIRevive::Update() {
  // Checked each frame because a video may end without any callback. Should the reward arrive
  // after the countdown has resumed, it still counts, since waiting() is true for every state but
  // Closed.
  if (hold_ != Hold::Video || seenAd) return;
  const AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->videoShowing()) Resume();
}

void UIRevive::OnApplicationFocus(bool hasFocus) {
  // Only a video holds the countdown until the focus is back; the store holds it until it has gone.
  if (hasFocus && hold_ == Hold::Video && !seenAd) Resume();
}

void UIRevive::OnEnterAnimation() {
  AdsManager* ads = AdsManager::instance.Get();
  // This check comes before TakePrice, so a death without a ready video does not use up a step of
  // the price list.
  if (!ads || !ads->CheckIfRewardedAdIsLoaded()) {
    ToggleObject(false);
    if (UIManager* hub = UIManager::instance.Get())
      if (UILose* lose = hub->LoseUI()) lose->OnEnterAnimation();
    return;
  }
  seenAd = false;
  ToggleObject(true);
  GameConstants::currentScene = GameConstants::AllScreens::REVIVE;
  ShowTotals();
  // Has to run before the delay is worked out, because the gems are compared with the price of
  // this offer.
  TakePrice();
  delay = 0;
  if (engine::GameObject* spend = spendGemsButtonGameObject.Get()) spend->SetActive(false);
  if (GameConstants::gems > spendGem) delay += delayValue;
  if (engine::GameObject* watch = watchAdButtonGameObject.Get()) {
    watch->SetActive(true);
    UiPops::PopIn(*watch, delay, 0.4f);
  }
  StartCountdown();
}

void UIRevive::ShowTotals() {
  for (const auto* text : {&coinTextElement1, &coinTextElement2}) SetText(*text, GameConstants::coins);
  for (const auto* text : {&gemsTextElement1, &gemsTextElement2}) SetText(*text, GameConstants::gems);
}

void UIRevive::TakePrice() {
  if (spendGemData.empty()) {
    engine::Log::Error(
        engine::Str("revive screen: no prices set; offering it for ", kFallbackPrice, " gems"));
    spendGem = kFallbackPrice;
  } else {
    const int last = static_cast<int>(spendGemData.size()) - 1;
    // The last price repeats once the list is used up: with prices 10, 20 and 30, successive
    // offers show 10, 20, 30 and 30. The counter reaches 3 after the third offer and is pulled
    // back to 2 for the fourth.
    if (reviveCounter >= last) reviveCounter = last;
    spendGem = spendGemData[static_cast<size_t>(reviveCounter)];
  }
  SetText(spendGemsButtonTextElement, spendGem);
  reviveCounter += 1;
}

void UIRevive::StartCountdown() {
  engine::Slider* bar = reviveSlider.Get();
  if (!bar) return engine::Log::Error("revive screen: no countdown bar");
  bar->SetMaxValue(reviveTime);
  bar->SetValue(reviveTime);
  // A tween left from an earlier offer would move the same bar and could end this offer too early.
  engine::Tweens::Current().Kill(&bar->gameObject());
  hold_ = Hold::Running;
  // Value and duration are both reviveTime and the ease is linear, so the bar shows the seconds
  // left: with 5 seconds, it stands at 3 after 2. The callback holds a handle, not a raw pointer,
  // because the screen may be destroyed before the tween ends.
  countdown_ = engine::UiTweens::SliderValue(*bar, 0, reviveTime)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([self = engine::Handle<UIRevive>(this)] {
                     if (UIRevive* revive = self.Get()) revive->CountdownEnded();
                   });
}

void UIRevive::CountdownEnded() {
  hold_ = Hold::Closed;
  // A video reporting success from now on finds no offer open and pays nothing.
  GameConstants::currentScene = GameConstants::AllScreens::NONE;
  ToggleObject(false);
  if (UIManager* hub = UIManager::instance.Get())
    if (UILose* lose = hub->LoseUI()) lose->OnEnterAnimation();
}

void UIRevive::Resume() {
  // A late return from a video or the store must not reopen an offer that has already ended.
  if (hold_ == Hold::Closed) return;
  hold_ = Hold::Running;
  countdown_.Resume();
}

void UIRevive::OnClickWatchAdButton() {
  if (hold_ != Hold::Running) return;
  seenAd = false;
  PlayButtonEffect();
  countdown_.Pause();
  // Set before the video is requested, so that a reward reported during that call, which closes
  // the offer, is not overwritten afterwards.
  hold_ = Hold::Video;
  if (engine::GameObject* watch = watchAdButtonGameObject.Get()) UiPops::Press(*watch);
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->showRewardedAdVideo()) {
    engine::Log::Warning("revive screen: no video started; the countdown runs on");
    Resume();
  }
}

void UIRevive::OnAdSucessfull() {
  if (!waiting()) return engine::Log::Warning("revive screen: a video paid out after the offer closed");
  // Closing first makes a second report of the same video stop at the check above, so reviveCount
  // rises once for each offer.
  hold_ = Hold::Closed;
  if (GameManager* level = GameManager::instance.Get()) level->reviveCount += 1;
  seenAd = true;
  // Killed rather than left paused, so its completion can no longer open the lose screen over the
  // revived hero.
  countdown_.Kill();
  UIManager* hub = UIManager::instance.Get();
  if (hub)
    if (UIGame* hud = hub->GameUI()) hud->ToggleGameObject(true);
  ToggleObject(false);
  GameConstants::currentScene = GameConstants::AllScreens::NONE;
  if (hub) hub->ShowInGameControls(false);
  // The resume countdown that the revive shows brings the time back; without one, time runs on.
  if (hub && hub->countdownGO) engine::Time::SetTimeScale(0);
  if (auto* hero = engine::World::Current().FindObjectOfType<PlayerCombat>()) hero->RevivePlayer();
}

void UIRevive::OnAdUnSucessful() {
  seenAd = false;
  UnPauseRevive();
}

// Shared by the failed video and the return from the store; the totals are rewritten because the
// store may have changed them.
void UIRevive::UnPauseRevive() {
  ShowTotals();
  if (UIManager* hub = UIManager::instance.Get()) hub->ToggleGameObect(true);
  Resume();
}

void UIRevive::OnClickCoinsButton() { ToStore("coins"); }
void UIRevive::OnClickGemsButton() { ToStore("gems"); }

void UIRevive::ToStore(const char* storeType) {
  if (hold_ != Hold::Running) return;
  countdown_.Pause();
  hold_ = Hold::Store;
  store_.Begin(storeType, "revive", [this] { UnPauseRevive(); });
  // When the detour did not begin there is no return to wait for, so the countdown goes on at
  // once.
  if (!store_.underWay()) Resume();
}

void UIRevive::PlayButtonEffect() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

void UIRevive::ToggleObject(bool show) { gameObject().SetActive(show); }
