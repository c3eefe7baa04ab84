/*
 * Keeps one chapter's tile. SetChapterData takes the chapter's totals, compares them with its
 * threshold and writes unlocks and medal rewards to GameConstants; UpdateChapterUI then draws lock
 * and selection from that saved state. A tap on the tile either enters the chapter or asks the
 * UIChaperSelectHandler for the locked panel, so Init has to come first.
 */
#include "screens/chapter_select/ui_chapter_handler.h"

#include <string>

#include "core/saves/game_constants.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {
constexpr ELevelType kAllTypes[] = {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD,
                                    ELevelType::INSANE};
}

void UIChapterHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("SelectChapter", &UIChapterHandler::SelectChapter);
}

void UIChapterHandler::Init(UIChaperSelectHandler& handler) {
  // Later refreshes call Init again; the early return keeps a check mark that SetChapterData has
  // shown.
  if (initialized) return;
  UiPops::Show(checkMark, false);
  chapterSelectHandler = &handler;
  initialized = true;
}

void UIChapterHandler::SetChapterData(int totalStar, int lastTotalStar, int totalLevels) {
  chapterTotalStar = totalStar;
  lastChapterTotalStar = lastTotalStar;
  chapterTotalLevels = totalLevels;
  const int n = chapterNumber;
  // The last level stands for the whole chapter; the ones before it are not looked at.
  allLevelCompleted = GameConstants::GetLevelComplete(n, totalLevels, ELevelType::EASY);
  collectedRequiredAmountOfStars = chapterTotalStar >= chapterUnlockTotalStar;
  // Three stars a level: 4 levels and 7 stars read "7/12".
  if (engine::UiText* label = chapterStarText.Get())
    label->SetText(totalLevels <= 0 ? std::string("0/??")
                                    : std::to_string(totalStar) + "/" + std::to_string(3 * totalLevels));
  // Opening the next chapter and MEDIUM takes both the finish and the stars; HARD and INSANE below
  // need only the finish of the difficulty before.
  if (allLevelCompleted && collectedRequiredAmountOfStars) {
    for (ELevelType type : kAllTypes) GameConstants::SetChapterUnlocked(n + 1, type);
    GameConstants::SetLevelUnlocked(n, 1, ELevelType::MEDIUM);
    GameConstants::SetChapterRewardState(n, ELevelType::EASY);
  } else if (n >= 1 && allLevelCompleted && !GameConstants::GetChapterUnlocked(n + 1, ELevelType::EASY)) {
    // Only while the next chapter is still shut: viewing a harder difficulty with fewer stars must
    // not send the player to a chapter already open.
    GameConstants::ChapterUnlockState = n + 1;
  }
  const struct {
    ELevelType completed, opens;
  } harder[] = {{ELevelType::MEDIUM, ELevelType::HARD}, {ELevelType::HARD, ELevelType::INSANE}};
  for (const auto& step : harder) {
    if (!GameConstants::GetLevelComplete(n, totalLevels, step.completed)) continue;
    GameConstants::SetLevelUnlocked(n, 1, step.opens);
    GameConstants::SetChapterRewardState(n, step.completed);
  }
  if (GameConstants::GetLevelComplete(n, totalLevels, ELevelType::INSANE)) {
    UiPops::Show(checkMark, true);
    GameConstants::SetChapterRewardState(n, ELevelType::INSANE);
  }
}

void UIChapterHandler::UpdateChapterUI(int number) {
  chapterNumber = number;
  if (engine::UiText* label = chapterNameText.Get())
    label->SetText(number != 0 ? LocalizationDontDestroy::Translate("chapter") + " " + std::to_string(number)
                               : LocalizationDontDestroy::Translate("tutorial"));
  // Hidden first, so nothing from an earlier state, such as a lock since opened, stays on screen.
  for (const auto* part : {&lockIcon, &topBar, &lockBackground, &unlockBackground, &selectBackground})
    UiPops::Show(*part, false);
  selected = number == GameConstants::CurrentChapter.Get();
  UiPops::Show(selectBackground, selected);
  IsLocked = !GameConstants::GetChapterUnlocked(number, ELevelType::EASY);
  UiPops::Show(topBar, !IsLocked && number != 0);
  UiPops::Show(unlockBackground, !IsLocked);
  UiPops::Show(lockIcon, IsLocked);
  UiPops::Show(lockBackground, IsLocked);
}

void UIChapterHandler::SelectChapter() {
  if (engine::GameObject* part = scaledPart.Get()) UiPops::Press(*part);
  if (selected) return;
  UIChaperSelectHandler* handler = chapterSelectHandler.Get();
  if (!handler) return;
  if (IsLocked || chapterTotalLevels <= 0) {
    // With uichapterunlocktotalstar at 10 and 7 stars in the previous chapter the panel is told 3.
    handler->ShowLeveLockUIObject(chapterNumber, false, collectedRequiredAmountOfStars,
                                  uichapterunlocktotalstar - lastChapterTotalStar, chapterTotalLevels);
  } else {
    // Difficulty and chapter are saved before the two calls, which read them to set up the
    // selector and the tiles.
    GameConstants::LevelType = ELevelType::EASY;
    GameConstants::CurrentChapter = chapterNumber;
    handler->HideLeveLockUIObject();
    handler->UpdateChapters();
  }
  // Needed after the locked branch, because ShowLeveLockUIObject has just taken the highlight off
  // every tile, this one included.
  UiPops::Show(selectBackground, true);
}

bool UIChapterHandler::ShowDifficultiesType() const {
  // The second test keeps the selector in view on a harder difficulty with too few stars, where it
  // would otherwise vanish while in use.
  return (allLevelCompleted && collectedRequiredAmountOfStars) ||
         GameConstants::LevelType.Get() != ELevelType::EASY;
}

void UIChapterHandler::ResetSelectElement() {
  selected = false;
  UiPops::Show(selectBackground, false);
}
