#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"

// The panel chapter select shows for a chapter that cannot be played: what the previous chapter
// still lacks, or that the chapter is coming soon.
class UILevelLockHandler : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> lockIcon;
  engine::Handle<engine::GameObject> commingSoon;
  engine::Handle<engine::UiText> lockObjectChapterTextElement;
  engine::Handle<engine::UiText> lockObjectStarCountTextElement;
  engine::Handle<engine::UiText> someTextElement;
  engine::Handle<engine::UiText> comingSoonTextElement;
  engine::Handle<engine::GameObject> lockTextObjectStar;
  engine::Handle<engine::GameObject> lockTextObjectTutorial;

  // lastLevelCompleted: the previous chapter is finished on EASY; lastChapterLockStar: the stars it
  // still lacks (0 or less counts as collected); totalLevel: this chapter's levels.
  void ShowLeveLockUIObject(int chapterNumber, bool lastLevelCompleted, bool starsCollected,
                            int lastChapterLockStar, int totalLevel);
  void HideLeveLockUIObject();
};
