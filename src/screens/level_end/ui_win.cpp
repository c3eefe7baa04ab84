/*
 * Opening the screen records which level was won, shows its saved stars and score, adds its gains
 * to the saved totals and sets the wait used by the exits. Every exit passes through Leave, whose
 * buttonClicked flag also shuts out the video and the store. The video runs across frames:
 * OnClickAdButton sets videoAsked_, and then either OnAdSucessful pays and sets rewardDoubled_, or
 * Update finds the video over and frees the button again.
 */
#include "screens/level_end/ui_win.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "core/online/ads_manager.h"
#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/ui_pops.h"

namespace {
using Screen = GameConstants::AllScreens;

void SetText(const engine::Handle<engine::UiText>& text, int value) {
  if (engine::UiText* t = text.Get()) t->SetText(std::to_string(value));
}
void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}
void PopIn(const engine::Handle<engine::GameObject>& object, float delay, float from = 0) {
  if (engine::GameObject* o = object.Get()) UiPops::PopIn(*o, delay, from);
}
const GameManager* Level() { return GameManager::instance.Get(); }
// Taking the field as a member pointer lets coins and gems share one null check; with no level
// both count as 0 and nothing is credited.
int Collected(int GameManager::*field) { return Level() ? Level()->*field : 0; }

// Level 3 sends two events, its own and the one for the whole tutorial. A level number outside 1
// to 3 sends none.
void SendTutorialEvents(int level) {
  if (level == 1) EventsHelper::LogEventOnce("tutorial_01_complete");
  if (level == 2) EventsHelper::LogEventOnce("tutorial_02_complete");
  if (level != 3) return;
  EventsHelper::LogEventOnce("tutorial_03_complete");
  EventsHelper::LogEventOnce("all_tutorials_complete");
}

void LoadFromBackdrop(const char* screen, float delay) {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("BG", screen, SceneLoader::ALLLoadSceneMode::ADDITIVE, nullptr, delay);
}
}  // namespace

void UIWin::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickNextButton", &UIWin::OnClickNextButton);
  m.Add("OnClickChapterSelectButton", &UIWin::OnClickChapterSelectButton);
  m.Add("OnClickUpgradeButton", &UIWin::OnClickUpgradeButton);
  m.Add("OnClickAdButton", &UIWin::OnClickAdButton);
  m.Add("OnAdSucessful", &UIWin::OnAdSucessful);
  m.Add("OnAdUnSucessful", &UIWin::OnAdUnSucessful);
  m.Add("OnClickCoinButton", &UIWin::OnClickCoinButton);
  m.Add("OnClickGemButton", &UIWin::OnClickGemButton);
}

void UIWin::Awake() {
  AdsManager::RegisterRewardHandler(AdsManager::RewardTarget::WinScreen, *this, [this] { OnAdSucessful(); });
}

// OnAdUnSucessful does nothing, so this poll is what ends a request that did not pay. A missing
// AdsManager counts as a video that is over, and the button stays off if the player has already
// left.
void UIWin::Update() {
  if (!videoAsked_ || rewardDoubled_) return;
  const AdsManager* ads = AdsManager::instance.Get();
  if (ads && ads->videoShowing()) return;
  videoAsked_ = false;
  if (!buttonClicked) SetAdButtonInteractable(true);
}

void UIWin::OnEnterAnimation() {
  delayTime = 0;
  buttonClicked = false;
  rewardDoubled_ = videoAsked_ = false;
  ToggleObject(true);
  GameConstants::currentScene = Screen::GAMEWON;
  Show(coinButton, true);
  Show(gemsButton, true);
  const GameManager* level = Level();
  currentChapter = level ? level->thisChapterNumber : 0;
  currentLevel = level ? level->thisLevelNumber : 0;
  const bool tutorial = currentChapter == 0;
  Show(starGameObject, !tutorial);
  Show(tutorialGameObject, tutorial);
  if (tutorial) {
    if (AudioManager* audio = AudioManager::instance.Get())
      audio->PlayOneShot(AudioManager::AllSounds::CHAPTER_END);
    SendTutorialEvents(currentLevel);
  }
  ShowStars();
  PopInButtons();
  SetText(levelCoinTextElement, Collected(&GameManager::coinsCollected));
  SetText(levelGemsTextElement, Collected(&GameManager::gemsCollected));
  // Runs before Credit on purpose of order: the total texts show the amounts from before the win.
  // With 100 coins saved and 20 collected they read 100 while the saved total becomes 120, and
  // they catch up in Leave or after a store trip.
  UpdateCoinsAndGems();
  Credit();
  if (Collected(&GameManager::gemsCollected) > 0 || Collected(&GameManager::coinsCollected) > 0)
    delayTime = 1;
  // Done on opening, so chapter 1 becomes current whichever button the player leaves by.
  if (tutorial && currentLevel == 3) GameConstants::CurrentChapter = 1;
}

void UIWin::ShowStars() {
  // All stars go off first, so none is left over from an earlier opening with a better result.
  for (const auto& star : starsGameObject) Show(star, false);
  currentScore = GameConstants::GetLevelScore(currentChapter, currentLevel);
  SetText(scoreTextElement, currentScore);
  starCount = GameConstants::GetLevelStar(currentChapter, currentLevel);
  delay = 0;
  // Bounded by both the handles and the saved count. A count of 2 shows the first two stars, at
  // delays 0 and 0.05, and a count above the number of handles cannot run past the vector.
  for (size_t i = 0; i < starsGameObject.size() && static_cast<int>(i) < starCount; ++i) {
    Show(starsGameObject[i], true);
    PopIn(starsGameObject[i], delay, 0.4f);
    delay += delayValue;
  }
}

// Each button has a fixed slot: with delayValue 0.05 the delays are 0, 0.05, 0.1 and 0.15. A
// missing object still uses its slot.
void UIWin::PopInButtons() {
  delay = 0;
  PopIn(chapterButtonGameObject, delay);
  delay += delayValue;
  PopIn(upgradeButtonGameObject, delay);
  delay += delayValue;
  Show(nextButtonGameObject, true);
  PopIn(nextButtonGameObject, delay);
  delay += delayValue;
  engine::GameObject* ad = adButtonGameObject.Get();
  if (!ad) return;
  // Scaled to nothing first, and only an offered video pops it back in, so without an offer the
  // button stays invisible as well as unpressable.
  ad->transform().SetLocalScale(engine::Vector3::zero());
  AdsManager* ads = AdsManager::instance.Get();
  const bool offered = currentChapter != 0 && ads && ads->CheckIfRewardedAdIsLoaded();
  SetAdButtonInteractable(offered);
  if (offered) UiPops::PopIn(*ad, delay);
}

// The amounts are credited here, when the screen opens, never by the icons that fly to the totals.
void UIWin::Credit() {
  GameConstants::coins += Collected(&GameManager::coinsCollected);
  GameConstants::gems += Collected(&GameManager::gemsCollected);
}

void UIWin::UpdateCoinsAndGems() {
  for (const auto* text : {&coinTextElement1, &coinTextElement2}) SetText(*text, GameConstants::coins);
  for (const auto* text : {&gemsTextElement1, &gemsTextElement2}) SetText(*text, GameConstants::gems);
}

bool UIWin::Leave(engine::GameObject* button) {
  if (buttonClicked) return false;
  // Brings the total texts up to the saved amounts, including a doubled reward, before the screen
  // goes.
  UpdateCoinsAndGems();
  buttonClicked = true;
  SetAdButtonInteractable(false);
  PlayButtonEffect();
  if (button) UiPops::Press(*button);
  GameConstants::currentScene = Screen::NONE;
  return true;
}

void UIWin::OnClickNextButton() {
  if (!Leave(nextButtonGameObject.Get())) return;
  const GameManager* level = Level();
  // A higher number means the chapter goes on: after level 2 with level 3 to unlock, level 3 is
  // loaded. If the number is not higher, for instance 1 when the unlock is in another chapter, the
  // chapter select opens instead.
  if (level && currentLevel < level->levelToUnlockOnWin) {
    StartCoroutine(NextLevel(level->chapterToUnlockOnWin, level->levelToUnlockOnWin), "NextLevel");
    return;
  }
  GameConstants::tutorialInProgress = false;
  GameConstants::LastSavedSceneName = "MainMenu";
  GameConstants::lastPlayedLevel = currentLevel - 1;
  LoadFromBackdrop("ChapterSelect", delayTime);
}

engine::Routine UIWin::NextLevel(int chapter, int level) {
  // The wait happens here because LevelLoad::Run is given no delay, while the other exits hand
  // delayTime to the scene loader.
  co_await engine::WaitForSeconds{delayTime};
  // Stored as the level number less one, so going on to level 3 stores 2.
  GameConstants::lastPlayedLevel = level - 1;
  StartCoroutine(LevelLoad::Run(chapter, level), "LevelLoad");
}

void UIWin::OnClickChapterSelectButton() {
  if (!Leave(chapterButtonGameObject.Get())) return;
  GameConstants::tutorialInProgress = false;
  GameConstants::LastSavedSceneName = "MainMenu";
  LoadFromBackdrop("ChapterSelect", delayTime);
}

void UIWin::OnClickUpgradeButton() {
  if (!Leave(upgradeButtonGameObject.Get())) return;
  GameConstants::selectedScreen = Screen::GARAGE_CHARACTER_SELECT;
  LoadFromBackdrop("Garage", delayTime);
}

void UIWin::OnClickAdButton() {
  if (buttonClicked || rewardDoubled_ || videoAsked_) return;
  PlayButtonEffect();
  if (engine::GameObject* ad = adButtonGameObject.Get()) UiPops::Press(*ad);
  AdsManager* ads = AdsManager::instance.Get();
  // If no video starts, videoAsked_ stays false and the button can be pressed again.
  if (!ads || !ads->showRewardedAdVideo()) return;
  videoAsked_ = true;
  SetAdButtonInteractable(false);
}

void UIWin::OnAdSucessful() {
  // Pays only for a video asked for during this opening, so a repeated reward call adds nothing.
  if (rewardDoubled_ || buttonClicked || !videoAsked_) return;
  rewardDoubled_ = true;
  videoAsked_ = false;
  SetAdButtonInteractable(false);
  const int coins = Collected(&GameManager::coinsCollected), gems = Collected(&GameManager::gemsCollected);
  // The 2LL makes the doubling 64-bit: 1,500,000,000 becomes 3,000,000,000, which a 32-bit int
  // cannot hold.
  if (engine::UiText* text = levelCoinTextElement.Get()) text->SetText(std::to_string(2LL * coins));
  if (engine::UiText* text = levelGemsTextElement.Get()) text->SetText(std::to_string(2LL * gems));
  // Credit has already added the amounts once, so adding them once more makes the double: 20
  // collected gives 20 + 20 = 40, matching the text.
  GameConstants::gems += gems;
  GameConstants::coins += coins;
}

void UIWin::OnClickCoinButton() { ToStore("coins"); }
void UIWin::OnClickGemButton() { ToStore("gems"); }

void UIWin::ToStore(const char* storeType) {
  if (currentChapter == 0 || buttonClicked) return;
  PlayButtonEffect();
  // Capturing this is sound because store_ is a member: its destructor removes the hook and drops
  // the callback along with the screen.
  store_.Begin(storeType, "win", [this] { UpdateCoinsAndGems(); });
}

void UIWin::SetAdButtonInteractable(bool interactable) {
  if (engine::GameObject* ad = adButtonGameObject.Get())
    if (auto* button = ad->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

void UIWin::PlayButtonEffect() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

void UIWin::ToggleObject(bool show) { gameObject().SetActive(show); }
