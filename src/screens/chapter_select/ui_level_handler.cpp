/*
 * Draws one level tile from the saved progress and turns a selection of it into the current level.
 * UpdateLevelUI sets the number, chapter and lock that the later steps rely on; until it has run,
 * the tile is locked with number 0 and Choose refuses it. A tap and the forced selection differ in
 * how they scroll the list, then both end in Choose.
 */
#include "screens/chapter_select/ui_level_handler.h"

#include <string>

#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/effects/ui_pops.h"

void UILevelHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("SelectLevel", &UILevelHandler::SelectLevel);
}

void UILevelHandler::Init(UIChaperSelectHandler& handler) {
  if (initialized) return;
  chapterSelectHandler = &handler;
  initialized = true;
}

void UILevelHandler::UpdateLevelUI(int chapter, int level) {
  UIChaperSelectHandler* handler = chapterSelectHandler.Get();
  UiPops::Show(confirmObject, false);
  engine::RectTransform* number = nullptr;
  if (engine::UiText* label = levelNumberText.Get()) number = label->GetComponent<engine::RectTransform>();
  if (number) number->anchoredPosition = {0, -30};
  // Chapter 0 shows a check mark in place of stars, so its slots are hidden and the number moves
  // back from its lowered place to the anchor.
  if (chapter == 0) {
    for (const auto& star : stars) UiPops::Show(star, false);
    for (const auto& slot : starSlots) UiPops::Show(slot, false);
    if (number) number->anchoredPosition = {0, 0};
    UiPops::Show(confirmObject, GameConstants::GetLevelComplete(0, level));
  }
  levelNumber = level;
  chapterNumber = chapter;
  if (handler) levelData = handler->LevelDataOf(chapter, level);
  if (engine::UiText* label = levelNumberText.Get()) label->SetText(std::to_string(level));
  // The look is rebuilt from hidden parts, so a tile that changes from locked to open keeps
  // nothing of its old state.
  for (const auto* part : {&lockIcon, &lockBackground, &unlockBackground, &selectBackground})
    UiPops::Show(*part, false);
  selected = GameConstants::CurrentLevel.Get() == level;
  UiPops::Show(selectBackground, selected);
  // Reports progress to the screen; the open branch below also reports the level after a completed
  // one. With levels 1 to 3 complete and 4 open, tile 4 reports itself too.
  if (handler && GameConstants::GetLevelComplete(chapter, level)) handler->CurrentChapterLastLevel(level);
  // A level whose file is not out yet stays shut whatever the save says.
  IsLocked = !levelData.ready || !GameConstants::GetLevelUnlocked(chapter, level);
  if (!IsLocked) {
    if (handler && GameConstants::GetLevelComplete(chapter, level - 1))
      handler->CurrentChapterLastLevel(level);
    UiPops::Show(unlockBackground, true);
  } else {
    UiPops::Show(lockIcon, true);
    UiPops::Show(lockBackground, true);
  }
  if (chapter != 0) UpdateStar();
}

void UILevelHandler::UpdateStar() {
  levelStars = GameConstants::GetLevelStar(chapterNumber, levelNumber);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // With levelStars 2, stars 0 and 1 show and star 2 is hidden, while the slots show whatever
    // was earned.
    UiPops::Show(stars[i], static_cast<int>(i) < levelStars);
    if (i < starSlots.size()) UiPops::Show(starSlots[i], true);
  }
}

void UILevelHandler::OnEnterAnimation(float time) {
  engine::GameObject* part = scaledPart.Get();
  if (!part) return;
  engine::Tweens& tweens = engine::Tweens::Current();
  // A pop-in still running would go on writing the scale that is set to zero next.
  tweens.Kill(part);
  part->transform().SetLocalScale({0, 0, 0});
  tweens.Scale(part, 1, 0.3f).SetDelay(time).SetEase(engine::Ease::OutBack);
}

void UILevelHandler::SelectLevel() {
  UIChaperSelectHandler* handler = chapterSelectHandler.Get();
  if (!handler) return;
  // The scroll runs before Choose tests the lock, so tapping a locked tile still moves the list.
  // Without the animation the last three tiles do not scroll: of 10 levels, only 1 to 7 do.
  if (tweenContainer)
    handler->TweenLevelContainer(containerTweenValue);
  else if (levelNumber < handler->CurrentChapterLevelCount() - 2)
    handler->TweenLevelFast(containerTweenValue);
  Choose();
}

void UILevelHandler::ForceSelectLevel() {
  engine::Log::Info(std::string("TweenCallback ") + (tweenContainer ? "True" : "False"));
  if (UIChaperSelectHandler* handler = chapterSelectHandler.Get()) {
    if (tweenContainer)
      handler->TweenLevelContainer(containerTweenValue);
    else
      handler->TweenLevelFast(containerTweenValue);
  }
  Choose();
}

void UILevelHandler::Choose() {
  UIChaperSelectHandler* handler = chapterSelectHandler.Get();
  if (levelNumber <= 0 || IsLocked || !handler) return;
  // Stored before the refresh, because UpdateLevelUI takes the highlighted tile from CurrentLevel.
  GameConstants::CurrentLevel = levelNumber;
  handler->UpdateLevels(false);
  UiPops::Show(selectBackground, true);
  if (engine::GameObject* part = scaledPart.Get()) UiPops::Press(*part);
}
