#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"

class UIChaperSelectHandler;

// One chapter tile of chapter select: its look, its lock, and the unlock rule that opens the next
// chapter and earns the chapter's medals from the saved completion and stars.
class UIChapterHandler : public engine::Component {
 public:
  bool initialized = false;
  bool IsLocked = true;
  bool selected = false;
  int chapterNumber = 0;
  int chapterTotalStar = 0;
  int chapterUnlockTotalStar = 0;
  int lastChapterTotalStar = 0;
  int chapterTotalLevels = 0;
  // The previous chapter's requirement, the stars that open this chapter.
  int uichapterunlocktotalstar = 0;
  bool allLevelCompleted = false;
  bool collectedRequiredAmountOfStars = false;

  engine::Handle<engine::UiText> chapterNameText;
  engine::Handle<engine::UiText> chapterStarText;
  engine::Handle<engine::GameObject> scaledPart;
  engine::Handle<engine::GameObject> lockIcon;
  engine::Handle<engine::GameObject> checkMark;
  engine::Handle<engine::GameObject> lockBackground;
  engine::Handle<engine::GameObject> unlockBackground;
  engine::Handle<engine::GameObject> selectBackground;
  engine::Handle<engine::GameObject> topBar;
  engine::Handle<UIChaperSelectHandler> chapterSelectHandler;

  static void RegisterMethods(engine::MethodTable& m);
  // First call only: hides the check mark and keeps the screen.
  void Init(UIChaperSelectHandler& handler);
  void ToggleGameObject(bool show) { gameObject().SetActive(show); }
  void SetChapterData(int previousRequirement) { uichapterunlocktotalstar = previousRequirement; }
  void SetChapterData(int number, int unlockTotalStar) {
    chapterNumber = number, chapterUnlockTotalStar = unlockTotalStar;
  }
  // The unlock rule: stars counted on the viewed difficulty, completion judged on EASY; writes the
  // unlocks and medals it earns, every time.
  void SetChapterData(int totalStar, int lastTotalStar, int totalLevels);
  // The tile's name, selection and lock look.
  void UpdateChapterUI(int number);
  // Tap: a locked or empty chapter shows what is missing, an open one becomes the current chapter.
  void SelectChapter();
  // Whether the difficulty selector may show: the chapter is finished with its stars, or a harder
  // difficulty is already being viewed.
  bool ShowDifficultiesType() const;
  bool AllLevelCompleted() const { return allLevelCompleted; }
  void ResetSelectElement();
};
