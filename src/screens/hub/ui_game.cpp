/*
 * Runs the HUD shown during play: the rage slider, the stars, the touch and tutorial canvases and
 * the flying coin and gem icons. OnInit has to come before the icon effects, because it makes the
 * targets that Fly sends pooled icons to. Star changes reach the animators in allStars by state
 * name. In chapter 0 the stars are hidden, and OnInit also records the tutorial's unlocks in
 * GameConstants.
 */
#include "screens/hub/ui_game.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "screens/hub/ui_fly_tween.h"
#include "screens/hub/ui_manager.h"
#include "screens/hub/ui_object_pooler.h"

namespace {
// These numbers choose the pool in GetPooledObject, so they must agree with how the pooler is
// filled.
constexpr int kCoinPool = 0, kGemPool = 1;

bool InTutorialChapter() { return GameManager::instance && GameManager::instance->thisChapterNumber == 0; }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An empty element at the middle of a counter: where its icons fly to.
engine::RectTransform* MakeFlyTarget(const char* name, engine::RectTransform& counter) {
  engine::GameObject* target = engine::GameObject::Create(name, &counter.gameObject());
  auto* rect = target->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = {0, 0};
  target->transform().SetLocalScale(engine::Vector3::one());
  return rect;
}
}  // namespace

void UIGame::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickPauseButton", &UIGame::OnClickPauseButton);
  m.Add("OnClickSkipButton", &UIGame::OnClickSkipButton);
  m.Add("OnClickSkipYesButton", &UIGame::OnClickSkipYesButton);
  m.Add("OnClickSkipNoButton", &UIGame::OnClickSkipNoButton);
}

void UIGame::OnInit(UIManager* hub) {
  if (slider) slider->SetValue(0);
  uimanager = hub;
  SetActive(skipButton, false);
  if (InTutorialChapter()) {
    // The unlocks are recorded as soon as the HUD starts, not when the chapter ends.
    SetTutorialCompleteData();
    if (starsOverlay && starsOverlay->transform().parent())
      starsOverlay->transform().parent()->gameObject().SetActive(false);
  }
  // The test for an existing object keeps a repeated OnInit from making a second target.
  if (!emptyObjectCoin && coinRectTransform) {
    rectElementCoin = MakeFlyTarget("coinRefrence", *coinRectTransform);
    emptyObjectCoin = &rectElementCoin->gameObject();
  }
  if (!emptyObjectGem && gemRectTransform) {
    rectElementGem = MakeFlyTarget("gemRefrence", *gemRectTransform);
    emptyObjectGem = &rectElementGem->gameObject();
  }
  if (InTutorialChapter())
    for (const auto& star : allStars)
      if (star) star->gameObject().SetActive(false);
}

void UIGame::ToggleGameObject(bool em) {
  if (InTutorialChapter())
    for (const auto& star : allStars)
      if (star) star->gameObject().SetActive(false);
  // Only the hide of a visible HUD takes note of the canvases: a second hide would note them as
  // hidden and the next show would leave them so.
  const bool wasShown = gameObject().activeSelf();
  // wasShown must be read before this line, which changes what activeSelf returns.
  gameObject().SetActive(em);
  if (em) {
    SetActive(touchScreeen, touchScreenActiveState);
    SetActive(tutorialCanvas, tutorialCanvasActiveState);
    SetActive(joystickCanvas, joystickCanvasActiveState);
    return;
  }
  if (wasShown) {
    // activeInHierarchy notes a canvas under a switched-off parent as hidden, even if its own
    // switch is on.
    touchScreenActiveState = touchScreeen && touchScreeen->activeInHierarchy();
    tutorialCanvasActiveState = tutorialCanvas && tutorialCanvas->activeInHierarchy();
    joystickCanvasActiveState = joystickCanvas && joystickCanvas->activeInHierarchy();
  }
  SetActive(touchScreeen, false);
  SetActive(tutorialCanvas, false);
  SetActive(joystickCanvas, false);
}

void UIGame::UpdateRage(float value) {
  if (!slider) return;
  // The maximum is set on each update, ahead of the value, so a changed hit count takes effect and
  // the value is measured against it.
  slider->SetMaxValue(static_cast<float>(GameConstants::numberOfHitsForBoost));
  slider->SetValue(value);
}

void UIGame::UpdateStarsOverlay(float percentage) {
  // A value below 0, or of 2 and more, is ignored and the overlay keeps its last width. Values
  // between 1 and 2 are let through and stretch it beyond its normal size.
  if (!starsOverlay || percentage < 0 || percentage >= 2) return;
  starsOverlay->transform().SetLocalScale({percentage, 1, 1});
}

// Stars are numbered from 1 while allStars starts at 0, so star 3 is allStars[2]. A number outside
// the list or an empty entry does nothing.
void UIGame::PlayOnStar(int starNumber, const char* state) {
  if (starNumber < 1 || starNumber > static_cast<int>(allStars.size())) return;
  if (engine::Animator* star = allStars[static_cast<size_t>(starNumber - 1)].Get()) star->Play(state, 0);
}

// The animator's current state is the record of a lost star, so the name compared here must stay
// the one played for a loss.
bool UIGame::ShowsLost(int starNumber) const {
  if (starNumber < 1 || starNumber > static_cast<int>(allStars.size())) return false;
  const engine::Animator* star = allStars[static_cast<size_t>(starNumber - 1)].Get();
  return star && star->currentStateName() == "Lose";
}

// Handles only a fall to 1 or 0 stars. From 3, stars 3 and 2 both play the loss; from 2, only star
// 2 does. Star 1 is left to StarsAnimation.
void UIGame::UpdateDirectStars(int curStars, int oldStars) {
  if (curStars != 0 && curStars != 1) return;
  if (oldStars == 3) {
    PlayOnStar(3, "Lose");
    PlayOnStar(2, "Lose");
  } else if (oldStars == 2) {
    PlayOnStar(2, "Lose");
  }
}

void UIGame::StarsAnimation(int starNumber, bool isGainedStar) {
  if (starNumber < 0 || starNumber > 3 || InTutorialChapter()) return;
  // If star 3 is gained while star 1 is held and star 2 shows as lost, stars 2 and 3 play the gain
  // and star 1 is not replayed. A gain of star 0 has nothing to light.
  if (isGainedStar) {
    if (starNumber == 0) return;
    // A score that leaps a band lights the stars below the one gained too.
    for (int below = 1; below < starNumber; ++below)
      if (ShowsLost(below)) PlayOnStar(below, "Gain");
    PlayOnStar(starNumber, "Gain");
    return;
  }
  // A loss reported as 0 plays on star 1, as does a loss reported as 1; 2 and 3 play on the star
  // of that number.
  PlayOnStar(starNumber == 0 ? 1 : starNumber, "Lose");
}

void UIGame::Refresh() {
  engine::Log::Info("refresh stars");
  for (int star = 1; star <= static_cast<int>(allStars.size()); ++star) PlayOnStar(star, "StarsCounter");
}

void UIGame::TriggerCoinEffect(engine::Vector3 worldPosition) {
  Fly(worldPosition, kCoinPool, rectElementCoin);
}
void UIGame::TriggerGemEffect(engine::Vector3 worldPosition) { Fly(worldPosition, kGemPool, rectElementGem); }

void UIGame::Fly(engine::Vector3 worldPosition, int pool,
                 const engine::Handle<engine::RectTransform>& target) {
  auto* hud = GetComponent<engine::RectTransform>();
  if (!target || !hud || !objectPooler || !rootCanvas) return;
  // The target is created as a child of its counter. Under the HUD its anchoredPosition is counted
  // from the HUD instead, and that is the end point handed to the icon below.
  target->SetParent(hud, true);
  engine::GameObject* icon = objectPooler->GetPooledObject(pool);
  // With no icon to be had from the pool, the effect is dropped without a message.
  if (!icon) return;
  auto* rect = icon->GetComponent<engine::RectTransform>();
  auto* flight = icon->GetComponent<UIFlyTween>();
  if (!rect || !flight) return;
  const engine::Vector2 at = GetScreenPosition(worldPosition, *rootCanvas, nullptr);
  somePosition = {at.x, at.y, 0};
  someRectTransform = rect;
  // The start must be in place before OnInitialise, which measures the flight distance from it.
  rect->anchoredPosition = at;
  flight->OnInitialise(target->anchoredPosition);
}

engine::Vector2 UIGame::GetScreenPosition(engine::Vector3 worldPosition, const engine::Canvas& canvas,
                                          const engine::Camera*) {
  const engine::Vector2 size = canvas.size();
  const engine::Camera* camera = engine::Camera::main();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // Without a camera or a screen the icon starts from the middle.
  if (!camera || width <= 0 || height <= 0) return {0, 0};
  const engine::Vector3 p = camera->WorldToScreenPoint(worldPosition);
  // Turns screen pixels into canvas units counted from the canvas middle. On a canvas 800 wide and
  // a screen 1600 wide, a point at x 1200 becomes 600 and then, less half the canvas, 200.
  return {size.x * p.x / width - size.x / 2, size.y * p.y / height - size.y / 2};
}

void UIGame::PlayButtonEffect() {
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

void UIGame::SetTutorialCompleteData() {
  // The chapter is tested here as well, so a call made in another chapter changes no progress.
  if (!InTutorialChapter()) return;
  // This makes twelve unlocks, levels 1 to 3 of chapter 0 at each of the four difficulties.
  for (ELevelType difficulty : {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD, ELevelType::INSANE})
    for (int level = 1; level <= 3; ++level) GameConstants::SetLevelUnlocked(0, level, difficulty);
  GameConstants::SetChapterUnlocked(1, ELevelType::EASY);
  GameConstants::LastSavedSceneName = "MainMenu";
  GameConstants::tutorialInProgress = false;
  GameConstants::SetChapterUnlocked(1);
  // InTutorialChapter does not read this value; it goes by thisChapterNumber in GameManager.
  GameConstants::CurrentChapter = 1;
}
