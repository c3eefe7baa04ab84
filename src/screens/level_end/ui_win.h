#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "screens/level_end/store_detour.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

// The win screen: the level's best score and saved stars, the coins and gems gained (credited to the
// saved totals when the screen opens), a rewarded video that doubles them once, and the ways on: the
// next level (or the chapter select after a chapter's last level), the chapter select and the hero
// page of the garage. The tutorial chapter shows a badge instead of stars and offers no video.
class UIWin : public engine::Component {
 public:
  engine::Handle<engine::UiText> coinTextElement1, coinTextElement2, gemsTextElement1, gemsTextElement2;
  engine::Handle<engine::UiText> levelCoinTextElement, levelGemsTextElement, scoreTextElement;
  engine::Handle<engine::GameObject> upgradeButtonGameObject, nextButtonGameObject, chapterButtonGameObject,
      adButtonGameObject;
  engine::Handle<engine::GameObject> starGameObject, tutorialGameObject;
  std::vector<engine::Handle<engine::GameObject>> starsGameObject;  // first star first
  engine::Handle<engine::GameObject> coinButton, gemsButton;        // the totals; they open the store
  int currentChapter = 0, currentLevel = 0, currentScore = 0, starCount = 0;
  float delay = 0, delayValue = 0.05f;
  float delayTime = 0;  // seconds to wait before leaving: 1 when the level gained coins or gems
  bool buttonClicked = false;

  static void RegisterMethods(engine::MethodTable& m);
  // Registers for the double-reward video's reward.
  void Awake() override;
  // Gives the double-reward button back when a video ended without paying.
  void Update() override;

  // Opens the screen and credits the level's coins and gems.
  void OnEnterAnimation();
  // Leaving buttons: each acts once, after delayTime seconds.
  void OnClickNextButton();
  void OnClickChapterSelectButton();
  void OnClickUpgradeButton();
  // Asks for the double-reward video; the button takes no presses while it plays.
  void OnClickAdButton();
  // The video paid out: the level's coins and gems are credited once more, once, and only while the
  // player has not left the screen.
  void OnAdSucessful();
  void OnAdUnSucessful() {}
  // Store detours from the totals (not in the tutorial chapter).
  void OnClickCoinButton();
  void OnClickGemButton();
  // Both total texts of each kind show the saved coins and gems.
  void UpdateCoinsAndGems();
  void PlayButtonEffect();
  // The screen's object on or off.
  void ToggleObject(bool show);

  // The double reward has been paid for this win.
  bool rewardDoubled() const { return rewardDoubled_; }

 private:
  bool Leave(engine::GameObject* button);
  void ShowStars();
  void PopInButtons();
  void Credit();
  void SetAdButtonInteractable(bool interactable);
  void ToStore(const char* storeType);
  engine::Routine NextLevel(int chapter, int level);

  bool rewardDoubled_ = false;
  bool videoAsked_ = false;
  StoreDetour store_;
};
