#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/chapter_data_handler.h"

class UIChapterHandler;
class UILevelHandler;
class UILevelLockHandler;
class UIMedalHandler;

// The chapter-select screen: chapter tiles with the unlock rule, the current chapter's level tiles,
// the difficulty selector, the locked-chapter panel, the stars returning from a won level, and play,
// which enters the chosen level behind the loading screen.
class UIChaperSelectHandler : public engine::Component {
 public:
  static constexpr int levelTypeLength = 4;
  // The difficulty the selector shows.
  int tempNumber = 0;
  // The level tile to select when the returning sequence runs; 0 for none.
  int currentChapterLastLevel = 1;
  float delay = 0;
  // Stagger of the level tiles' pop-in.
  float delayValue = 0.05f;
  // False until the returning sequence has run once; play loads nothing before.
  bool playButtonActive = false;
  bool unlockAll = false;
  // The saved ChapterUnlockState at the last refresh.
  int selectSomeChapter = -1;
  std::shared_ptr<const ChapterDataHandler> myChapterData;

  std::vector<engine::Handle<UILevelHandler>> levelUIHandler;
  std::vector<engine::Handle<UIChapterHandler>> chapterUIHandler;
  std::vector<engine::Handle<engine::RectTransform>> starAnimationContainerElements;
  engine::Handle<engine::UiText> levelTypeText;
  engine::Handle<engine::GameObject> skipButton;
  engine::Handle<engine::GameObject> playButton;
  engine::Handle<engine::GameObject> backButton;
  engine::Handle<engine::GameObject> nextLevelTypeButton;
  engine::Handle<engine::GameObject> previousLevelTypeButton;
  engine::Handle<UILevelLockHandler> levelLockHandler;
  engine::Handle<engine::GameObject> levelTypeSelector;
  engine::Handle<engine::GameObject> playAndLevelTypeGroup;
  engine::Handle<engine::GameObject> skipGroup;
  engine::Handle<engine::GameObject> skipYesButton;
  engine::Handle<engine::GameObject> skipNoButton;
  engine::Handle<engine::RectTransform> levelContainer;
  engine::Handle<engine::GameObject> playButtonEnabled;
  engine::Handle<engine::GameObject> playButtonDisabled;
  engine::Handle<engine::GameObject> blockMask;
  engine::Handle<engine::UiImage> backgroundImage;
  engine::Handle<engine::GameObject> blackPanel;
  engine::Handle<engine::GameObject> starAnimationObject;
  engine::Handle<UIMedalHandler> medalHandler;
  engine::Handle<engine::GameObject> medalButton;

  static void RegisterMethods(engine::MethodTable& m);
  // First frame: the tutorial and chapter 1 open, the menu music, then the first refresh.
  void Start() override;

  const ChapterDataHandler* MyChapterDataHandler() const { return myChapterData.get(); }
  engine::GameObject* BlockMaskGameObject() const { return blockMask.Get(); }
  void CurrentChapterLastLevel(int level) { currentChapterLastLevel = level; }
  // The record of level `level` of chapter `chapter`; a locked, not-ready record outside the asset.
  UILevelData LevelDataOf(int chapter, int level) const;
  int CurrentChapterLevelCount() const;

  // Selects the tile of the saved current chapter, as a tap would.
  void SelectChapter();
  // Selects the tile the saved ChapterUnlockState names.
  void SelectNextChapter();
  // Full refresh: difficulty label, every chapter tile and its unlock rule, the level tiles, then
  // the returning sequence anew.
  void UpdateChapters();
  // Refresh of the current chapter's level tiles, popping them in when `tween`.
  void UpdateLevels(bool tween);
  void OnClickLevelTypeNextButton();
  void OnClickLevelTypePreviousButton();
  // Enters the chosen level unless it is locked or a level load is already under way.
  void OnClickPlayButton();
  void OnClickBackButton();
  void OnClickSkipButton();
  void OnClickSkipYesButton();
  void OnClickSkipNoButton();
  // The locked-chapter panel in place of the play controls; nothing but the backdrop for chapter 0.
  void ShowLeveLockUIObject(int chapterNumber, bool lastLevelCompleted, bool collectedRequiredStars,
                            int differenceStar, int chapterTotalLevels);
  void HideLeveLockUIObject();
  // Scrolls the level list to y in 0.3 s, or at once.
  void TweenLevelContainer(float y);
  void TweenLevelFast(float y);
  // The interface click, when the audio manager exists.
  void PlayButtonClick();
  // Hides the play and difficulty controls and opens the medal panel.
  void OnClickMedalButton();
  // Shows those controls again and refreshes the chapters.
  void OnClickMedalBackButton();
  // After a second, unless the game was rated, the rating prompt on top; a pending one is replaced.
  void ActiveRateCoroutine();
  // Deletes every saved setting; its button is built in developer builds only.
  void ResetPlayerfabs();

 private:
  engine::Routine OnEnterStarAnimation();
  engine::Routine RateAfterASecond();
  void ResetFlyingStars();
  void FlyReturningStars(UILevelHandler& tile, int count);
  void ChangeLevelType(int step);
  // The one rule for the difficulty selector: chapter 1 finished with its stars, a harder
  // difficulty in view, or everything unlocked; never in the tutorial chapter.
  void ShowLevelTypeSelector();
  bool SelectedLevelPlayable() const;
  void RefreshPlayLook();
  UIChapterHandler* ChapterTile(int index) const;

  engine::RoutineHandle levelLoad_;
  engine::RoutineHandle enterSequence_;
  engine::RoutineHandle rate_;
};
