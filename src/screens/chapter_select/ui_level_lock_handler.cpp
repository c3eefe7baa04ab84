/*
 * Fills the panel for a chapter that cannot be played. It starts from the full layout with both
 * missing conditions showing, then takes away each one that is already met. If both are met and
 * the chapter has no levels, the coming-soon text replaces the lock and its title.
 */
#include "screens/chapter_select/ui_level_lock_handler.h"

#include <string>

#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {

// Activates the text's object as well, since an earlier coming-soon showing may have left the
// title inactive.
void Write(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) {
    t->gameObject().SetActive(true);
    t->SetText(value);
  }
}

std::string T(const char* term) { return LocalizationDontDestroy::Translate(term); }

}  // namespace

void UILevelLockHandler::ShowLeveLockUIObject(int chapterNumber, bool lastLevelCompleted, bool starsCollected,
                                              int lastChapterLockStar, int totalLevel) {
  UiPops::Show(commingSoon, false);
  UiPops::Show(panel, true);
  UiPops::Show(lockIcon, true);
  if (engine::GameObject* icon = lockIcon.Get()) UiPops::PopIn(*icon, 0, 0.4f);
  const std::string number = std::to_string(chapterNumber);
  Write(lockObjectChapterTextElement,
        T("chapterSelect/CHAPTER") + " " + number + " " + T("chapterSelect/locked"));
  UiPops::Show(lockTextObjectStar, true);
  UiPops::Show(lockTextObjectTutorial, true);
  const std::string collect = T("chapterSelect/COLLECT") + " " + std::to_string(lastChapterLockStar);
  Write(someTextElement, T("chapterSelect/completechapter"));
  Write(lockObjectStarCountTextElement, collect);
  starsCollected = starsCollected || lastChapterLockStar <= 0;
  if (starsCollected) {
    UiPops::Show(lockTextObjectStar, false);
    Write(someTextElement, T("chapterSelect/completechapterunlock"));
  }
  // The star line has already been settled at this point, so an unfinished previous chapter leaves
  // with the right combination of lines.
  if (!lastLevelCompleted) return;
  UiPops::Show(lockTextObjectTutorial, false);
  // With five stars still lacking, the panel stops here and keeps the star line; coming soon needs
  // both conditions met and zero levels.
  if (totalLevel > 0 || !starsCollected) return;
  Write(comingSoonTextElement, T("chapterSelect/chapter") + " " + number + "\n" + T("chapterSelect/coming") +
                                   "\n" + T("chapterSelect/soon"));
  for (const engine::Handle<engine::GameObject>& part :
       {engine::Handle<engine::GameObject>(lockTextObjectStar), lockTextObjectTutorial, lockIcon})
    UiPops::Show(part, false);
  if (engine::UiText* title = lockObjectChapterTextElement.Get()) title->gameObject().SetActive(false);
  UiPops::Show(commingSoon, true);
}

void UILevelLockHandler::HideLeveLockUIObject() { UiPops::Show(panel, false); }
