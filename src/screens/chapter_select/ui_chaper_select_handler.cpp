/*
 * Runs the chapter-select screen out of the progress saved in GameConstants. A change of chapter
 * or difficulty is saved first and then drawn by UpdateChapters, which refreshes the chapter
 * tiles, the level tiles and the difficulty selector and restarts OnEnterStarAnimation. That
 * coroutine selects a level tile, enables play and flies in the stars of a level just won. Chapter
 * tiles call back to swap the play controls for the locked-chapter panel or to bring them back.
 * myChapterData must be set before Start, which reads it directly, as the refreshes do.
 */
#include "screens/chapter_select/ui_chaper_select_handler.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/developer/fps_counter.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "screens/chapter_select/ui_chapter_handler.h"
#include "screens/chapter_select/ui_level_handler.h"
#include "screens/chapter_select/ui_level_lock_handler.h"
#include "screens/chapter_select/ui_medal_handler.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {

constexpr ELevelType kAllTypes[] = {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD,
                                    ELevelType::INSANE};

}  // namespace

void UIChaperSelectHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickLevelTypeNextButton", &UIChaperSelectHandler::OnClickLevelTypeNextButton);
  m.Add("OnClickLevelTypePreviousButton", &UIChaperSelectHandler::OnClickLevelTypePreviousButton);
  m.Add("OnClickPlayButton", &UIChaperSelectHandler::OnClickPlayButton);
  m.Add("OnClickBackButton", &UIChaperSelectHandler::OnClickBackButton);
  m.Add("OnClickSkipButton", &UIChaperSelectHandler::OnClickSkipButton);
  m.Add("OnClickSkipYesButton", &UIChaperSelectHandler::OnClickSkipYesButton);
  m.Add("OnClickSkipNoButton", &UIChaperSelectHandler::OnClickSkipNoButton);
  m.Add("ResetPlayerfabs", &UIChaperSelectHandler::ResetPlayerfabs);
  m.Add("OnClickMedalButton", &UIChaperSelectHandler::OnClickMedalButton);
}

void UIChaperSelectHandler::Start() {
  for (ELevelType type : kAllTypes)
    for (int level = 1; level <= 3; ++level) GameConstants::SetLevelUnlocked(0, level, type);
  GameConstants::SetChapterUnlocked(1, ELevelType::EASY);
  GameConstants::tutorialInProgress = false;
  GameConstants::SetChapterUnlocked(1);
  engine::Log::Info("loaded chapter select");
  UiPops::Show(blockMask, false);
  UiPops::Show(blackPanel, false);
  if (UIMedalHandler* medals = medalHandler.Get()) {
    medals->Init(*this);
    medals->ToggleGameObject(false);
  }
  if (FPSCounter* developer = FPSCounter::instance.Get()) unlockAll = developer->unlockBuild;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayMusic(AudioManager::AllMusics::MAINMENU);
  const int chapters = static_cast<int>(myChapterData->ChapterData.size());
  // The last entry of the data cannot stay current: with 6 chapters a saved 0 to 4 is kept, while
  // 5 or -1 becomes 4.
  if (GameConstants::CurrentChapter.Get() >= chapters - 1 || GameConstants::CurrentChapter.Get() < 0)
    GameConstants::CurrentChapter = chapters - 2;
  if (unlockAll) {
    for (int c = 0; c < chapters; ++c)
      for (ELevelType type : kAllTypes) {
        GameConstants::SetChapterUnlocked(c, type);
        for (int l = 1; l <= myChapterData->LevelCount(c); ++l) GameConstants::SetLevelUnlocked(c, l, type);
      }
  } else {
    for (ELevelType type : kAllTypes) GameConstants::SetChapterUnlocked(0, type);
    GameConstants::SetLevelUnlocked(0, 1, ELevelType::EASY);
    GameConstants::SetLevelUnlocked(1, 1, ELevelType::EASY);
  }
  UpdateChapters();
  UiPops::Show(backButton, true);
  // The skip offer belongs to the tutorial chapter.
  if (GameConstants::CurrentChapter.Get() != 0) UiPops::Show(skipButton, false);
}

// Levels count from 1 but levelData from 0, so level 3 reads index 2; level 0, a level past the
// chapter's count or absent chapter data gives the empty record instead of an invalid index.
UILevelData UIChaperSelectHandler::LevelDataOf(int chapter, int level) const {
  if (!myChapterData || level < 1 || level > myChapterData->LevelCount(chapter)) return {"", false};
  return myChapterData->ChapterData[static_cast<std::size_t>(chapter)]
      .levelData[static_cast<std::size_t>(level - 1)];
}

int UIChaperSelectHandler::CurrentChapterLevelCount() const {
  return myChapterData ? myChapterData->LevelCount(GameConstants::CurrentChapter) : 0;
}

// Null covers both an index outside the list and a handle with no object, so callers need just one
// test before they use the tile.
UIChapterHandler* UIChaperSelectHandler::ChapterTile(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= chapterUIHandler.size()) return nullptr;
  return chapterUIHandler[static_cast<std::size_t>(index)].Get();
}

void UIChaperSelectHandler::SelectChapter() {
  if (UIChapterHandler* tile = ChapterTile(GameConstants::CurrentChapter)) tile->SelectChapter();
}

void UIChaperSelectHandler::SelectNextChapter() {
  if (UIChapterHandler* tile = ChapterTile(GameConstants::ChapterUnlockState)) tile->SelectChapter();
}

void UIChaperSelectHandler::UpdateChapters() {
  // Cleared so that OnEnterStarAnimation selects a level tile only if CurrentChapterLastLevel
  // stores a number again before the sequence reads it.
  currentChapterLastLevel = 0;
  // Copied before the tiles run, because SetChapterData may move ChapterUnlockState on;
  // OnEnterStarAnimation finds that change by comparing the two.
  selectSomeChapter = GameConstants::ChapterUnlockState;
  TweenLevelFast(0);
  tempNumber = static_cast<int>(GameConstants::LevelType.Get());
  if (engine::UiText* label = levelTypeText.Get())
    label->SetText(LocalizationDontDestroy::Translate(std::string("chapterSelect/") +
                                                      LevelTypeName(GameConstants::LevelType.Get())));
  int lastChapterStarCount = 0;
  // Ascending order matters: chapter 2 may open chapter 3 in SetChapterData, and tile 3 must read
  // its lock afterwards. lastChapterStarCount likewise carries the stars of the chapter before.
  for (std::size_t i = 0; i < myChapterData->ChapterData.size(); ++i) {
    const int chapter = static_cast<int>(i);
    const int levels = myChapterData->LevelsOut(chapter);
    int stars = 0;
    for (int l = 1; l <= levels; ++l) stars += GameConstants::GetLevelStar(chapter, l);
    UIChapterHandler* tile = ChapterTile(chapter);
    if (!tile) break;
    tile->Init(*this);
    tile->ToggleGameObject(true);
    // The first two calls hand over the star thresholds and the chapter number; the three-argument
    // call judges the chapter by them, so it follows, and the drawing comes last.
    if (chapter > 0) tile->SetChapterData(myChapterData->ChapterData[i - 1].unlockChapterWithStarCount);
    tile->SetChapterData(chapter, myChapterData->ChapterData[i].unlockChapterWithStarCount);
    tile->SetChapterData(stars, lastChapterStarCount, levels);
    tile->UpdateChapterUI(chapter);
    lastChapterStarCount = stars;
  }
  UpdateLevels(true);
  ShowLevelTypeSelector();
  // Two sequences at once would move the same flying stars, so the running one is stopped; the new
  // one tidies up what it left.
  if (enterSequence_) StopCoroutine(enterSequence_);
  enterSequence_ = StartCoroutine(OnEnterStarAnimation());
}

// The answer comes from fields that tile 1 filled in SetChapterData, so the tiles must be
// refreshed first.
void UIChaperSelectHandler::ShowLevelTypeSelector() {
  const UIChapterHandler* first = ChapterTile(1);
  const bool show = (first && first->ShowDifficultiesType()) || unlockAll;
  UiPops::Show(levelTypeSelector, show && GameConstants::CurrentChapter.Get() != 0);
}

void UIChaperSelectHandler::UpdateLevels(bool tween) {
  delay = 0;
  const int chapter = GameConstants::CurrentChapter;
  if (engine::UiImage* background = backgroundImage.Get()) {
    engine::Color colour =
        myChapterData->ChapterData[static_cast<std::size_t>(chapter)].chapterBackGroundColor;
    colour.a = chapter != 0 ? 1.0f : 0.0f;
    background->SetColor(colour);
  }
  const int levels = myChapterData->LevelCount(chapter);
  for (std::size_t i = 0; i < levelUIHandler.size(); ++i) {
    UILevelHandler* tile = levelUIHandler[i].Get();
    if (!tile) continue;
    const int index = static_cast<int>(i);
    if (index >= levels) {
      tile->ToggleGameObject(false);
      continue;
    }
    tile->Init(*this);
    tile->ToggleGameObject(true);
    tile->UpdateLevelUI(chapter, index + 1);
    if (tween) tile->OnEnterAnimation(delay);
    // True for all but the last three levels: with 10 levels the limit is index 6, so levels 1 to
    // 7 pass true and 8 to 10 false.
    tile->SetTweenContainer(index <= levels - 4);
    // With the default delayValue the first tile pops in at 0 s, the second at 0.05 s and the
    // third at 0.1 s.
    delay += delayValue;
  }
  RefreshPlayLook();
}

// RefreshPlayLook and OnClickPlayButton share this test, so the button's look and its effect
// agree. A level must be ready in the chapter data and also unlocked in the save.
bool UIChaperSelectHandler::SelectedLevelPlayable() const {
  const int chapter = GameConstants::CurrentChapter, level = GameConstants::CurrentLevel;
  return myChapterData->LevelReady(chapter, level) && GameConstants::GetLevelUnlocked(chapter, level);
}

void UIChaperSelectHandler::RefreshPlayLook() {
  const bool playable = playButtonActive && SelectedLevelPlayable();
  UiPops::Show(playButtonEnabled, playable);
  UiPops::Show(playButtonDisabled, !playable);
}

// Undoes a flight at whatever point it stopped, which is why the sequence calls it both at its
// start and at its end.
void UIChaperSelectHandler::ResetFlyingStars() {
  UiPops::Show(starAnimationObject, false);
  engine::GameObject* parent = starAnimationObject.Get();
  for (const auto& handle : starAnimationContainerElements) {
    engine::RectTransform* element = handle.Get();
    if (!element || !parent) continue;
    // Killed before the reset, as a tween still running would go on changing the position and
    // scale set below.
    engine::Tweens::Current().Kill(&element->gameObject());
    element->SetParent(parent->GetComponent<engine::RectTransform>(), false);
    element->anchoredPosition = {0, 0};
    element->gameObject().SetActive(false);
    element->transform().SetLocalScale({1, 1, 1});
  }
  // A flight cut short by a refresh leaves its tile's stars see-through otherwise.
  for (const auto& tileHandle : levelUIHandler)
    if (UILevelHandler* tile = tileHandle.Get())
      for (const auto& star : tile->StarObjects())
        if (engine::GameObject* o = star.Get())
          if (auto* image = o->GetComponent<engine::UiImage>()) image->SetAlpha(1);
}

engine::Routine UIChaperSelectHandler::OnEnterStarAnimation() {
  ResetFlyingStars();
  if (currentChapterLastLevel != 0 &&
      static_cast<std::size_t>(currentChapterLastLevel) <= levelUIHandler.size())
    if (UILevelHandler* tile = levelUIHandler[static_cast<std::size_t>(currentChapterLastLevel - 1)].Get())
      tile->ForceSelectLevel();
  // Set ahead of the waits below, so play works while the stars are still flying.
  playButtonActive = true;
  RefreshPlayLook();
  if (GameConstants::levelCompleted.Get()) {
    // Cleared before the first wait, so a refresh that restarts the sequence midway does not play
    // the same win twice.
    GameConstants::levelCompleted = false;
    const int won = GameConstants::lastPlayedLevel;
    // The hand-off may name a level of another chapter: only a tile of this chapter gets stars.
    UILevelHandler* tile =
        won >= 0 && won < CurrentChapterLevelCount() && static_cast<std::size_t>(won) < levelUIHandler.size()
            ? levelUIHandler[static_cast<std::size_t>(won)].Get()
            : nullptr;
    if (tile) {
      FlyReturningStars(*tile, GameConstants::lastPlayedLevelStarCount);
      co_await engine::WaitForSeconds{1.0f};
      delay = 0;
      for (std::size_t i = 0; i < starAnimationContainerElements.size() && i < tile->StarObjects().size() &&
                              static_cast<int>(i) < GameConstants::lastPlayedLevelStarCount.Get();
           ++i) {
        engine::RectTransform* element = starAnimationContainerElements[i].Get();
        engine::GameObject* star = tile->StarObjects()[i].Get();
        if (!element || !star) continue;
        // Flights last 0.35 s and start 0.1 s apart: three stars land at 0.35, 0.45 and 0.55 s,
        // all within the one-second wait that follows. Anchored {0, 0} is the slot itself, since
        // FlyReturningStars made the slot the parent.
        engine::UiTweens::AnchoredPosition(*element, {0, 0}, 0.35f).SetDelay(delay);
        engine::Tweens::Current().Scale(&element->gameObject(), 0.3f, 0.35f).SetDelay(delay);
        // A fade of zero length, timed to the landing, makes the tile's own star visible just as
        // the flying one arrives.
        if (auto* image = star->GetComponent<engine::UiImage>())
          engine::UiTweens::Fade(*image, 1, 0).SetDelay(delay + 0.35f);
        element->gameObject().SetActive(true);
        delay += 0.1f;
      }
      co_await engine::WaitForSeconds{1.0f};
      ResetFlyingStars();
    }
  }
  if (GameConstants::CurrentChapter.Get() == 0) {
    if (!GameConstants::GetChapterUnlocked(1)) UiPops::Show(skipButton, false);
    UiPops::Show(levelTypeSelector, false);
  }
  // Differs when a tile's SetChapterData has named a locked next chapter since the copy was made;
  // selecting that tile shows the panel with the missing stars.
  if (GameConstants::ChapterUnlockState.Get() != selectSomeChapter) SelectNextChapter();
  UiPops::Show(medalButton, GameConstants::CurrentChapter.Get() != 0);
  if (UIMedalHandler* medals = medalHandler.Get()) medals->UpdateMedalData();
}

void UIChaperSelectHandler::OnClickMedalButton() {
  PlayButtonClick();
  UiPops::Show(levelTypeSelector, false);
  UiPops::Show(playButton, false);
  UiPops::Show(playAndLevelTypeGroup, false);
  if (UIMedalHandler* medals = medalHandler.Get()) medals->OnEnterAnimation();
}

void UIChaperSelectHandler::OnClickMedalBackButton() {
  PlayButtonClick();
  UiPops::Show(levelTypeSelector, true);
  UiPops::Show(playButton, true);
  UiPops::Show(playAndLevelTypeGroup, true);
  UpdateChapters();
}

void UIChaperSelectHandler::ActiveRateCoroutine() {
  if (rate_) StopCoroutine(rate_);
  rate_ = StartCoroutine(RateAfterASecond());
}

engine::Routine UIChaperSelectHandler::RateAfterASecond() {
  co_await engine::WaitForSeconds{1.0f};
  // Tested after the wait, so a rating saved during that second still keeps the prompt away.
  if (!GameConstants::GameRated) engine::SceneManager::LoadScene("Rate", engine::LoadSceneMode::Additive);
}

// Only prepares the flight: each flying star becomes a child of its slot and stays inactive while
// the slot's own image is made transparent; OnEnterStarAnimation launches them later. The loop
// ends at the fewest of flying stars, slots and stars won, and the launch loop must use the same
// bound, or a slot would stay blank until ResetFlyingStars.
void UIChaperSelectHandler::FlyReturningStars(UILevelHandler& tile, int count) {
  UiPops::Show(starAnimationObject, true);
  for (std::size_t i = 0; i < starAnimationContainerElements.size() && i < tile.StarObjects().size() &&
                          static_cast<int>(i) < count;
       ++i) {
    engine::RectTransform* element = starAnimationContainerElements[i].Get();
    engine::GameObject* star = tile.StarObjects()[i].Get();
    if (!element || !star) continue;
    engine::Tweens::Current().Kill(&element->gameObject());
    element->SetParent(star->GetComponent<engine::RectTransform>(), true);
    if (auto* image = star->GetComponent<engine::UiImage>()) image->SetAlpha(0);
    element->transform().SetLocalScale({1, 1, 1});
    element->gameObject().SetActive(false);
  }
}

void UIChaperSelectHandler::ChangeLevelType(int step) {
  // Adding levelTypeLength keeps the left side of % from going negative: from 0 a step of -1 gives
  // (0 - 1 + 4) % 4 = 3, and from 3 a step of 1 gives 0.
  tempNumber = (tempNumber + step + levelTypeLength) % levelTypeLength;
  // Saved before UpdateChapters, which takes tempNumber and the label back from the saved value.
  GameConstants::LevelType = LevelTypeFromStored(tempNumber);
  if (engine::UiText* label = levelTypeText.Get()) {
    label->SetText(LocalizationDontDestroy::Translate(std::string("chapterSelect/") +
                                                      LevelTypeName(GameConstants::LevelType.Get())));
    UiPops::Press(label->gameObject());
  }
  UiPops::Press(step > 0 ? nextLevelTypeButton : previousLevelTypeButton);
  PlayButtonClick();
  UpdateChapters();
}

void UIChaperSelectHandler::OnClickLevelTypeNextButton() { ChangeLevelType(1); }
void UIChaperSelectHandler::OnClickLevelTypePreviousButton() { ChangeLevelType(-1); }

void UIChaperSelectHandler::OnClickPlayButton() {
  PlayButtonClick();
  UiPops::Press(playButton);
  // A load already under way holds its level and its loading screen: a second press adds nothing.
  if (!playButtonActive || IsRoutineRunning(levelLoad_)) return;
  const int chapter = GameConstants::CurrentChapter, level = GameConstants::CurrentLevel;
  if (!SelectedLevelPlayable()) {
    engine::Log::Info(engine::Str("play refused: ", LevelLoad::SceneName(chapter, level), " is locked"));
    return;
  }
  // An old win must not bring stars back if this level is left unfinished.
  GameConstants::levelCompleted = false;
  // Kept as a tile index, so level 3 is stored as 2, the form OnEnterStarAnimation expects.
  GameConstants::lastPlayedLevel = level - 1;
  levelLoad_ = StartCoroutine(LevelLoad::Run(chapter, level));
}

void UIChaperSelectHandler::OnClickBackButton() {
  // Leaving while a level loads would start a second scene load beside the first.
  if (IsRoutineRunning(levelLoad_)) return;
  PlayButtonClick();
  GameConstants::levelCompleted = false;
  UiPops::Press(backButton);
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("", "Garage", SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &gameObject());
}

void UIChaperSelectHandler::OnClickSkipButton() {
  PlayButtonClick();
  UiPops::Press(skipButton);
  UiPops::Show(skipButton, false);
  UiPops::Show(playButton, false);
  UiPops::Show(playAndLevelTypeGroup, false);
  UiPops::Show(skipGroup, true);
  if (engine::GameObject* yes = skipYesButton.Get()) UiPops::PopIn(*yes, 0, 0.8f);
  if (engine::GameObject* no = skipNoButton.Get()) UiPops::PopIn(*no, delayValue, 0.8f);
}

void UIChaperSelectHandler::OnClickSkipYesButton() {
  for (ELevelType type : kAllTypes)
    for (int level = 1; level <= 3; ++level) {
      // Skipping is saved as finishing: three tutorial levels at four difficulties, so 12 entries
      // marked complete and unlocked.
      GameConstants::SetLevelComplete(0, level, type);
      GameConstants::SetLevelUnlocked(0, level, type);
    }
  GameConstants::LastSavedSceneName = "MainMenu";
  GameConstants::tutorialInProgress = false;
  PlayButtonClick();
  for (ELevelType type : kAllTypes) GameConstants::SetChapterUnlocked(1, type);
  GameConstants::CurrentChapter = 1;
  UpdateChapters();
  UiPops::Show(skipGroup, false);
  ShowLevelTypeSelector();
  UiPops::Show(playButton, true);
  UiPops::Show(playAndLevelTypeGroup, true);
  UiPops::Press(playButton);
}

void UIChaperSelectHandler::OnClickSkipNoButton() {
  PlayButtonClick();
  UiPops::Show(skipGroup, false);
  UiPops::Press(skipButton);
  UiPops::Show(skipButton, false);
  UiPops::Show(playButton, true);
  UiPops::Show(playAndLevelTypeGroup, true);
  if (engine::GameObject* play = playButton.Get()) UiPops::PopIn(*play, delayValue, 0.8f);
  UpdateChapters();
}

// The second argument is ignored; completion of the previous chapter is asked from its tile
// instead, and a missing tile counts as not completed.
void UIChaperSelectHandler::ShowLeveLockUIObject(int chapterNumber, bool, bool collectedRequiredStars,
                                                 int differenceStar, int chapterTotalLevels) {
  // Clearing the selection on every tile lets the player tap the former chapter again, because
  // SelectChapter returns early on a selected tile.
  for (const auto& handle : chapterUIHandler)
    if (UIChapterHandler* tile = handle.Get()) tile->ResetSelectElement();
  for (const auto* part : {&skipGroup, &playAndLevelTypeGroup, &skipButton, &levelTypeSelector, &playButton})
    UiPops::Show(*part, false);
  engine::UiImage* background = backgroundImage.Get();
  if (chapterNumber == 0) {
    if (background) background->SetAlpha(0);
    return;
  }
  if (background) {
    engine::Color colour =
        myChapterData->ChapterData[static_cast<std::size_t>(chapterNumber)].chapterBackGroundColor;
    colour.a = 1;
    background->SetColor(colour);
  }
  const UIChapterHandler* previous = ChapterTile(chapterNumber - 1);
  if (UILevelLockHandler* panel = levelLockHandler.Get())
    panel->ShowLeveLockUIObject(chapterNumber, previous && previous->AllLevelCompleted(),
                                collectedRequiredStars, differenceStar, chapterTotalLevels);
}

void UIChaperSelectHandler::HideLeveLockUIObject() {
  UiPops::Show(skipButton, false);
  // Depends on the saved CurrentChapter, so a caller that changes chapter must save it first, as
  // UIChapterHandler::SelectChapter does.
  ShowLevelTypeSelector();
  UiPops::Show(skipGroup, false);
  UiPops::Show(playAndLevelTypeGroup, true);
  UiPops::Show(playButton, true);
  if (UILevelLockHandler* panel = levelLockHandler.Get()) panel->HideLeveLockUIObject();
}

void UIChaperSelectHandler::TweenLevelContainer(float y) {
  if (engine::RectTransform* container = levelContainer.Get()) {
    // A scroll already under way would pull y towards its old target, so it ends before the new
    // one starts.
    engine::Tweens::Current().Kill(&container->gameObject());
    engine::UiTweens::AnchoredY(*container, y, 0.3f).SetEase(engine::Ease::OutQuad);
  }
}

void UIChaperSelectHandler::TweenLevelFast(float y) {
  if (engine::RectTransform* container = levelContainer.Get()) {
    engine::Tweens::Current().Kill(&container->gameObject());
    container->anchoredPosition.y = y;
  }
}

void UIChaperSelectHandler::PlayButtonClick() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

void UIChaperSelectHandler::ResetPlayerfabs() {
  engine::Log::Warning("developer reset: every saved setting deleted");
  engine::Settings().DeleteAll();
}
