/*
 * Runs the daily-login screen as two states, a day on offer or a countdown to the next one, with
 * paid_ as the switch between them. OnStart has to come before ShowCurrentReward and
 * ShowNextReward, because both check their index against the rewardData it stores. The claim
 * button and a watched video both lead into GiveReward, which gathers the gift, the handler's
 * claimed state and the new day count in one Credit. After the commit, control goes back to the
 * RewardHandler for plain items, or on to the reward scene when the day held a box.
 */
#include "screens/daily_login/ui_daily_login_handler.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/scene_loader.h"
#include "core/online/ads_manager.h"
#include "core/online/garage_canvas.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "garage/rewards/credit.h"
#include "screens/daily_login/daily_login_texts.h"
#include "screens/daily_login/reward_handler.h"
#include "screens/daily_login/ui_some_day_object.h"
#include "screens/effects/slide_notice.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {
using Screen = GameConstants::AllScreens;

void PlaySound(AudioManager::AllSounds sound) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(sound);
}
// Separates the items that are queued to be opened later from those paid at once as an amount;
// GiveReward treats the two differently when paying, when playing sounds and when choosing where
// to go next.
bool IsBox(ERewardType type) {
  return type == ERewardType::WoddenMysteryBox || type == ERewardType::SilverMysteryBox ||
         type == ERewardType::GoldenMysteryBox;
}
AudioManager::AllSounds SoundOf(ERewardType type) {
  if (type == ERewardType::Coins) return AudioManager::AllSounds::COIN_COLLECT;
  if (type == ERewardType::Gems) return AudioManager::AllSounds::GEM_COLLECT;
  return AudioManager::AllSounds::DailyRewardCollect;
}
}  // namespace

// The names are plain strings, so renaming a method does not carry over to whatever calls it by
// name.
void UIDailyLoginHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickClaimButton", &UIDailyLoginHandler::OnClickClaimButton);
  m.Add("OnClickVideoAdButton", &UIDailyLoginHandler::OnClickVideoAdButton);
  m.Add("OnAdSucessful", &UIDailyLoginHandler::OnAdSucessful);
  m.Add("DisableDailyLogging", &UIDailyLoginHandler::DisableDailyLogging);
}

void UIDailyLoginHandler::Awake() {
  AdsManager::RegisterRewardHandler(AdsManager::RewardTarget::DailyLogin, *this, [this] { OnAdSucessful(); });
}

void UIDailyLoginHandler::Update() {
  // The watch button is there while a video is ready for a claim still to pay.
  engine::Button* watch = watchAdButton.Get();
  AdsManager* ads = AdsManager::instance.Get();
  // A video on screen counts as well as a loaded one, so the button does not depend on a further
  // video being ready meanwhile. Once paid_ is set the button is left alone; otherwise a loaded
  // video would bring it back during the countdown.
  if (watch && !paid_) watch->gameObject().SetActive(ads && (ads->videoShowing() || ads->CheckIfRewardedAdIsLoaded()));
}

void UIDailyLoginHandler::Init(RewardHandler* handler) { rewardHandler = handler; }

void UIDailyLoginHandler::OnStart(const std::vector<RewardDayData>& days) {
  rewardData = days;
  GameConstants::currentScene = Screen::DAILYLOGIN;
  UiPops::Show(mainPanel, true);
  ShowBalances();
  float delay = 0;
  for (size_t i = 0; i < someDayObjectList.size(); ++i) {
    UISomeDayObject* tile = someDayObjectList[i].Get();
    if (!tile) continue;
    const bool hasDay = i < rewardData.size();
    // Tiles beyond the days of the cycle are hidden and take no share of the stagger.
    tile->gameObject().SetActive(hasDay);
    if (!hasDay) continue;
    tile->ShowDay(rewardData[i]);
    tile->SetDayText(DailyLoginTexts::DayLabel(rewardData[i].Name()));
    tile->ToggleOutline(false);
    // Must follow ToggleOutline, which starts an undelayed growth of the same body; this call
    // replaces it. With a delayValue of 0.05 the first three tiles start at 0, 0.05 and 0.1 s.
    tile->OnEnterAnimation(delay);
    delay += delayValue;
    // The count is also the index of the next day: a count of 3 marks tiles 0, 1 and 2.
    tile->ShowConfirm(static_cast<int>(i) < currentBoxCount);
  }
}

void UIDailyLoginHandler::ShowCurrentReward(int rewardIndex) {
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewardData.size())) return;
  ScrollStripTo(rewardIndex, engine::Ease::Linear);
  // GiveReward pays the day stored here, so the panel shown and the gift paid go by the same
  // index.
  currentRewardIndex = rewardIndex;
  if (engine::LocalizedText* title = rewardTitleElement.Get()) title->SetTerm("dailyLogin/todayReward");
  ShowPanel(rewardIndex);
  if (UISomeDayObject* tile = Tile(rewardIndex)) {
    tile->SetDayText(LocalizationDontDestroy::Translate("dailyLogin/today"));
    tile->ToggleOutline(true);
  }
  MarkClaimedBefore(rewardIndex);
  // The one place that opens a claim. Dropping videoAsked_ as well means a video asked for under
  // an earlier offer cannot pay this one.
  paid_ = false;
  videoAsked_ = false;
  watchAd = false;
  SetOfferControls(true);
}

void UIDailyLoginHandler::ShowNextReward(int rewardIndex) {
  const int last = static_cast<int>(rewardData.size()) - 1;
  if (rewardIndex < 0 || rewardIndex > last) return;
  // The cycle's last day gets no claimed mark: the strip starts over, and MarkClaimedBefore(0)
  // below clears the marks of all its days.
  if (rewardIndex != last) {
    if (UISomeDayObject* tile = Tile(rewardIndex)) {
      tile->ToggleOutline(false);
      tile->OnEnterConfirmObjectAnimation(0);
      tile->SetDayText(LocalizationDontDestroy::Translate("dailyLogin/today"));
    }
  }
  // With seven days, claiming index 2 leads to 3 and claiming index 6 leads back to 0.
  const int next = rewardIndex == last ? 0 : rewardIndex + 1;
  ScrollStripTo(next, engine::Ease::OutQuad);
  if (engine::LocalizedText* title = rewardTitleElement.Get()) title->SetTerm("dailyLogin/nextReward");
  ShowPanel(next);
  if (UISomeDayObject* tile = Tile(next)) tile->ToggleOutline(true);
  MarkClaimedBefore(next);
  paid_ = true;
  SetOfferControls(false);
}

void UIDailyLoginHandler::UpdateTimerText(const std::string& time) {
  if (engine::UiText* text = timerTextElement.Get()) text->SetText(time);
}

void UIDailyLoginHandler::EnableDailyLogin() {
  UiPops::Show(mainPanel, true);
  GarageCanvas::ToggleForDailyLogin.Invoke(false);
}

void UIDailyLoginHandler::DisableDailyLogging() {
  // Cleared only while it still names this screen, so a value set by another screen in the
  // meantime survives.
  if (GameConstants::currentScene.Get() == Screen::DAILYLOGIN) GameConstants::currentScene = Screen::NONE;
  GarageCanvas::ToggleForDailyLogin.Invoke(true);
  engine::SceneManager::UnloadScene(gameObject());
}

void UIDailyLoginHandler::OnClickClaimButton() {
  if (paid_) return;
  PlaySound(AudioManager::AllSounds::UIBUTTON);
  watchAd = false;
  GiveReward();
}

void UIDailyLoginHandler::OnClickVideoAdButton() {
  if (paid_ || videoAsked_) return;
  PlaySound(AudioManager::AllSounds::UIBUTTON);
  AdsManager* ads = AdsManager::instance.Get();
  // The request is remembered only when the video really started. In the other cases the offer
  // stays open and the notice slides in, so the player can try again or claim without a video.
  if (ads && ads->CheckIfRewardedAdIsLoaded() && ads->showRewardedAdVideo()) {
    videoAsked_ = true;
    return;
  }
  SlideNotice::Play(notificationAdScrollRect);
}

void UIDailyLoginHandler::OnAdSucessful() {
  // Ignores a video that was not asked for here and one that ends after the plain claim was paid,
  // so a single offer is not paid by both routes.
  if (!videoAsked_ || paid_) return;
  videoAsked_ = false;
  watchAd = true;
  GiveReward();
}

void UIDailyLoginHandler::GiveReward() {
  RewardHandler* handler = rewardHandler.Get();
  if (paid_ || !handler || currentRewardIndex >= static_cast<int>(rewardData.size())) return;
  // Set before anything is paid, so a second click or a video callback arriving from here on
  // returns early.
  paid_ = true;
  SetOfferControls(false);
  // After a video an amount of 100 is paid as 200, and a box is queued twice.
  const int times = watchAd ? 2 : 1;
  const int next = currentRewardIndex + 1 >= static_cast<int>(rewardData.size()) ? 0 : currentRewardIndex + 1;
  Credit credit;
  // The claimed state and the day count travel in the same Credit as the gift, so the save does
  // not hold the gift without the claim.
  for (const auto& [key, value] : handler->ClaimedState()) credit.Set(key, value);
  credit.Set(currentBoxCount, next);
  bool boxes = false;
  for (const RewardData& item : rewardData[static_cast<size_t>(currentRewardIndex)].MyRewardData()) {
    if (IsBox(item.RewardType())) {
      for (int i = 0; i < times; ++i) credit.Queue(item);
      boxes = true;
    } else {
      credit.Pay(item.RewardType(), item.Amount() * times);
    }
  }
  if (!credit.Commit()) {
    engine::Log::Warning("daily login: the claim of day " + std::to_string(currentRewardIndex + 1) + " was refused");
    return;
  }
  // Sounds and balances come after the commit, since ShowBalances reads the saved values and
  // should show the new ones. Boxes stay silent here.
  for (const RewardData& item : rewardData[static_cast<size_t>(currentRewardIndex)].MyRewardData())
    if (!IsBox(item.RewardType())) PlaySound(SoundOf(item.RewardType()));
  ShowBalances();
  // Without boxes the screen stays open and the handler's next decision moves it to the countdown.
  // With boxes that call is skipped, as the claim is already saved and the reward screen takes
  // over.
  if (!boxes) {
    handler->OnClaimSucessful();
    return;
  }
  // The boxes open on the reward screen, which then brings the garage back.
  GameConstants::showButtons = false;
  GameConstants::someSceneToTheReward = "Garage";
  GameConstants::currentScene = Screen::NONE;
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("BG", "Reward", SceneLoader::ALLLoadSceneMode::ADDITIVE);
}

UISomeDayObject* UIDailyLoginHandler::Tile(int dayIndex) const {
  if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= someDayObjectList.size()) return nullptr;
  return someDayObjectList[static_cast<size_t>(dayIndex)].Get();
}

void UIDailyLoginHandler::ShowPanel(int dayIndex) {
  // Relies on the caller for a valid index and on the day having at least one item, as front() is
  // undefined on an empty list.
  const std::vector<RewardData>& items = rewardData[static_cast<size_t>(dayIndex)].MyRewardData();
  const RewardData& first = items.front();
  if (engine::UiImage* image = rewardImageElement1.Get()) image->SetPicture(first.MyBoxSprite());
  if (engine::UiText* amount = currencyTextElement.Get()) {
    const std::string text = DailyLoginTexts::ItemAmount(first);
    // An item without an amount text shows its name instead.
    amount->SetText(text.empty() ? DailyLoginTexts::ItemName(first) : text);
  }
  UiPops::Show(currencyObject, true);
  const bool two = items.size() > 1;
  UiPops::Show(plusObject, two);
  if (engine::UiImage* image = rewardImageElement2.Get()) {
    image->gameObject().SetActive(two);
    if (two) image->SetPicture(items[1].MyBoxSprite());
  }
}

void UIDailyLoginHandler::ShowBalances() {
  if (engine::UiText* coins = coinTextElement1.Get()) coins->SetText(std::to_string(GameConstants::coins.Get()));
  if (engine::UiText* gems = gemTextElement1.Get()) gems->SetText(std::to_string(GameConstants::gems.Get()));
}

void UIDailyLoginHandler::MarkClaimedBefore(int dayIndex) {
  // Sets every tile both ways, so it also removes marks: index 3 marks tiles 0 to 2, index 0 marks
  // none.
  for (size_t j = 0; j < someDayObjectList.size() && j < rewardData.size(); ++j)
    if (UISomeDayObject* tile = someDayObjectList[j].Get()) tile->ShowConfirm(static_cast<int>(j) < dayIndex);
}

void UIDailyLoginHandler::SetOfferControls(bool offering) {
  UiPops::Show(buttonObject, offering);
  UiPops::Show(timerObject, !offering);
  for (const auto* button : {&claimButton, &watchAdButton})
    if (engine::Button* b = button->Get()) b->SetInteractable(offering);
  // Only hiding is done here. Showing the button again is left to Update, which knows whether a
  // video is ready.
  if (engine::Button* watch = watchAdButton.Get(); watch && !offering) watch->gameObject().SetActive(false);
}

void UIDailyLoginHandler::ScrollStripTo(int dayIndex, engine::Ease ease) {
  engine::RectTransform* content = scrollRectContainer.Get();
  // After the cycle's last day the strip comes back to its start, where day 1 is.
  const float x = dayIndex >= kDaysInView ? kLaterDaysX : 0;
  if (!content || content->anchoredPosition.x == x) return;
  engine::Tweens::Current().Kill(&content->gameObject());
  engine::UiTweens::AnchoredX(*content, x, kStripMoveSeconds).SetEase(ease);
}
