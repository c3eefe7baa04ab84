#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/data/level_box.h"
#include "engine/core/vector3.h"

namespace content {

// A tutorial trigger volume. It stands switched off until the hero walks into its arming box, or
// until the trigger before it reveals it (`next` of that one); the step flags say what its contact
// (or its wait for a wave) starts.
struct TutorialTriggerDef {
  LevelBox box;
  std::optional<LevelBox> armedBy;
  int next = -1;            // index of the trigger it reveals; -1 for none
  engine::Vector3 snapPos;  // where the weapon step puts the hero
  bool showWhenDestroyed = false;
  bool showPunchTutorial = false, showJumpTutorial = false, finishJumpTutorial = false;
  bool showKickTutorial = false, isCrateIntro = false, isPickUpCrate = false;
  bool isBomberTutorial = false, showBombBlastTuturial = false, isWeaponTutorial = false;
  bool destroyOnContact = false;
};

// The step-by-step tutorial of a chapter 0 level: the steps run when it starts, the steps a press
// of an on-screen button starts (action, step), and its trigger volumes.
struct TutorialDef {
  std::vector<std::string> atStart;
  std::vector<std::pair<std::string, std::string>> onPress;
  std::vector<TutorialTriggerDef> triggers;
};

}  // namespace content
