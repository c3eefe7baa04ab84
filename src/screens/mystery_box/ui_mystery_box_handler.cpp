/*
 * Counts down to the saved due moment in network time and hands over the box once it has passed.
 * Start subscribes to the time service and asks for the time; the answer reaches OnInitialise,
 * which loads the due moment and starts the countdown that Update carries on. timerActive is the
 * gate: Update and the video button do nothing while it is false, and losing the network or giving
 * the box clears it. A watched video saves an earlier due moment, which the next Update picks up.
 */
#include "screens/mystery_box/ui_mystery_box_handler.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/scene_loader.h"
#include "core/online/ads_manager.h"
#include "core/online/garage_canvas.h"
#include "core/online/internet_time_handler.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "garage/rewards/credit.h"
#include "screens/effects/countdown_text.h"
#include "screens/effects/slide_notice.h"
#include "screens/effects/ui_pops.h"
#include "screens/mystery_box/mystery_box_time.h"

namespace {
using namespace std::chrono;
using Screen = GameConstants::AllScreens;

void PlaySound(AudioManager::AllSounds sound) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(sound);
}
}  // namespace

void UIMysteryBoxHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickWatchAdButton", &UIMysteryBoxHandler::OnClickWatchAdButton);
  m.Add("OnClickBackButton", &UIMysteryBoxHandler::OnClickBackButton);
  m.Add("OnAdSucessful", &UIMysteryBoxHandler::OnAdSucessful);
}

void UIMysteryBoxHandler::Awake() {
  AdsManager::RegisterRewardHandler(AdsManager::RewardTarget::MysteryBox, *this, [this] { OnAdSucessful(); });
}

void UIMysteryBoxHandler::Start() {
  UiPops::Show(loadingRectElement, true);
  UiPops::Show(availableObject, false);
  if (engine::UiText* timer = timerObject.Get()) timer->gameObject().SetActive(false);
  const engine::GameObject* owner = &gameObject();
  initSubscription_ = InternetTimeHandler::Init.Subscribe(owner, [this](DateTime t) { OnInitialise(t); });
  availableSubscription_ = InternetTimeHandler::NetworkAvailable.Subscribe(owner, [this] { OnNetworkAvailable(); });
  notAvailableSubscription_ =
      InternetTimeHandler::NetworkNotAvailable.Subscribe(owner, [this] { OnNetworkNotAvailable(); });
  // Comes after the three subscriptions, so that even an answer raised during this call reaches
  // the screen.
  InternetTimeHandler::Instance().EnableInternetTime();
  if (AdsManager* ads = AdsManager::instance.Get()) ads->RequestRewardedAd();
}

// Dropping the subscriptions keeps a late time answer from restarting the countdown on a screen
// that is already off.
void UIMysteryBoxHandler::OnDisable() {
  timerActive = false;
  InternetTimeHandler::Init.Unsubscribe(initSubscription_);
  InternetTimeHandler::NetworkAvailable.Unsubscribe(availableSubscription_);
  InternetTimeHandler::NetworkNotAvailable.Unsubscribe(notAvailableSubscription_);
}

void UIMysteryBoxHandler::OnNetworkAvailable() { SetOnline(true); }

// The countdown stays stopped until OnInitialise runs again; OnNetworkAvailable only brings back
// the online look.
void UIMysteryBoxHandler::OnNetworkNotAvailable() {
  SetOnline(false);
  timerActive = false;
}

void UIMysteryBoxHandler::SetOnline(bool online) {
  // Either answer ends the loading state that Start put up.
  UiPops::Show(loadingRectElement, false);
  if (engine::Button* button = speedUpButtonElement.Get()) button->SetInteractable(online);
  UiPops::Show(greenButtonElement, online);
  UiPops::Show(greyButtonElement, !online);
  UiPops::Show(netwrokNotificationObject, !online);
  UiPops::Show(availableObject, online);
  if (engine::UiText* timer = timerObject.Get()) timer->gameObject().SetActive(online);
}

void UIMysteryBoxHandler::OnInitialise(DateTime time) {
  GameConstants::currentScene = Screen::MYSTERYBOX;
  // The received time and the local clock reading at its arrival form a pair: Update derives the
  // present network time from both, so they must be set together.
  currentDateTime = receivedTime_ = time;
  receivedAt_ = engine::Time::RealTime();
  timeReceived_ = true;
  // A missing or unreadable moment starts a fresh wait, saved so the badge agrees with it.
  if (!MysteryBoxTime::Stored()) MysteryBoxTime::Store(MysteryBoxTime::DueAt(time));
  boxAppearDataTime = MysteryBoxTime::DueAt(time);
  timerActive = true;
}

void UIMysteryBoxHandler::Update() {
  if (!timerActive) return;
  // Present network time is the received time plus the real seconds since then: 12:00:00 received
  // at 50.0 and read at 65.5 gives 12:00:15.5.
  currentDateTime = receivedTime_ + duration_cast<system_clock::duration>(
                                        duration<double>(engine::Time::RealTime() - receivedAt_));
  // The cast cuts towards zero, so 59.9 s left becomes 59 s. That is fine for the text, but the
  // check below compares the full moments.
  differenceTime = duration_cast<seconds>(boxAppearDataTime - currentDateTime);
  if (engine::UiText* timer = timerObject.Get()) timer->SetText(CountdownText(differenceTime, 1));
  // Equal moments still count as waiting; the box is given on the first frame past the due moment.
  if (boxAppearDataTime >= currentDateTime) return;
  // Cleared before the reward so that the following frames do not give another box. If the save
  // fails, the next attempt comes when OnInitialise starts the countdown again.
  timerActive = false;
  GivePlayerReward();
}

void UIMysteryBoxHandler::GivePlayerReward() {
  // The next wait counts from now, not from the old due moment: a box due at 08:00 and given at
  // 13:00 makes the next one due at 17:00, so missed waits do not add up.
  boxAppearDataTime = engine::SaturatingAdd(currentDateTime, hours(MysteryBoxTime::kTimeHour));
  // The next due moment and the box land together: a quit before the reward screen keeps the box.
  Credit credit;
  credit.Set(MysteryBoxTime::kKey, engine::FormatUtcDateTime(boxAppearDataTime)).Queue(reward);
  // Without a saved box the reward screen must not open, so the method stops before any scene
  // changes.
  if (!credit.Commit()) {
    engine::Log::Warning("mystery box: the free box could not be saved");
    return;
  }
  UiPops::Show(availableObject, false);
  if (engine::UiText* timer = timerObject.Get()) timer->gameObject().SetActive(false);
  GameConstants::showButtons = true;
  GameConstants::someSceneToTheReward = "Garage";
  engine::SceneManager::UnloadScene("Garage");
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("", "Reward", SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &gameObject(), 0);
  GameConstants::currentScene = Screen::NONE;
  PlaySound(AudioManager::AllSounds::FreeMysteryBox);
}

void UIMysteryBoxHandler::OnClickWatchAdButton() {
  // One video at a time, and none before the countdown runs, because SpeedUpTimer needs the
  // currentDateTime that OnInitialise sets.
  if (videoAsked_ || !timerActive) return;
  AdsManager* ads = AdsManager::instance.Get();
  // videoAsked_ is set only after the show call reports success. No ads manager, no loaded video
  // and a failed show all end in the notice.
  if (ads && ads->CheckIfRewardedAdIsLoaded() && ads->showRewardedAdVideo()) {
    videoAsked_ = true;
    return;
  }
  SlideNotice::Play(notificationAdScrollRect);
}

// A reward that this screen did not ask for is ignored, and clearing the flag lets each video
// shorten the wait only once.
void UIMysteryBoxHandler::OnAdSucessful() {
  if (!videoAsked_) return;
  videoAsked_ = false;
  SpeedUpTimer();
}

void UIMysteryBoxHandler::SpeedUpTimer() {
  // Takes the hour off the saved moment: 14:00 becomes 13:00. The result may already be past, and
  // then the running countdown gives the box on its next Update.
  boxAppearDataTime = engine::SaturatingAdd(MysteryBoxTime::DueAt(currentDateTime), -hours(1));
  MysteryBoxTime::Store(boxAppearDataTime);
  SlideNotice::Play(notificationScrollRect);
}

void UIMysteryBoxHandler::OnClickBackButton() {
  PlaySound(AudioManager::AllSounds::UIBUTTON);
  GarageCanvas::Toggle.Invoke(true);
  GameConstants::currentScene = Screen::NONE;
  engine::SceneManager::UnloadScene(gameObject());
}
