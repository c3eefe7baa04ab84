/*
 * Reads a level's optional tutorial and checks it against the rest of the level. Step and button
 * names are matched against fixed lists while reading, and a trigger's step names become flags on
 * its definition. What depends on the whole level, such as bounds, links between triggers and the
 * number of waves, is left to CheckTutorial, which runs on a filled level.
 */
#include "content/data/tutorial_loader.h"

#include <array>
#include <string_view>

#include "content/data/level_loader.h"
#include "engine/core/log.h"
#include "screens/tutorial/tutorial_trigger.h"

namespace content {
namespace {
using engine::DataReader;
using engine::Presence;
using engine::Str;

// The steps a level may start when it begins or on a button press.
constexpr std::array<std::string_view, 7> kSceneSteps{
    "ShowForward",      "ShowMoveTutorial",     "FinishKickTutorial", "PunchTutorialLevel2",
    "ShowGrabTutorial", "ShowGrabKickTutorial", "PickupWeapon"};
constexpr std::array<std::string_view, 5> kActions{"Punch", "Kick", "Jump", "Grab", "Defend"};

// The trigger flags by their names in the file.
struct FlagName {
  std::string_view name;
  bool TutorialTriggerDef::*flag;
};
// This one table gives both the names accepted in "steps" and the members they set, so a new flag
// needs an entry here and a larger array size. A size above the number of entries would leave an
// empty name with a null member pointer. The names must match the spelling used in level files,
// "Tuturial" included.
constexpr std::array<FlagName, 11> kFlags{
    {{"showWhenDestroyed", &TutorialTriggerDef::showWhenDestroyed},
     {"showPunchTutorial", &TutorialTriggerDef::showPunchTutorial},
     {"showJumpTutorial", &TutorialTriggerDef::showJumpTutorial},
     {"finishJumpTutorial", &TutorialTriggerDef::finishJumpTutorial},
     {"showKickTutorial", &TutorialTriggerDef::showKickTutorial},
     {"isCrateIntro", &TutorialTriggerDef::isCrateIntro},
     {"isPickUpCrate", &TutorialTriggerDef::isPickUpCrate},
     {"isBomberTutorial", &TutorialTriggerDef::isBomberTutorial},
     {"showBombBlastTuturial", &TutorialTriggerDef::showBombBlastTuturial},
     {"isWeaponTutorial", &TutorialTriggerDef::isWeaponTutorial},
     {"destroyOnContact", &TutorialTriggerDef::destroyOnContact}}};

std::vector<std::string_view> FlagNames() {
  std::vector<std::string_view> names;
  for (const FlagName& f : kFlags) names.push_back(f.name);
  return names;
}

bool ReadArming(DataReader& r, LevelBox& out) {
  ReadBoxFields(r, out);
  return r.Finish();
}

bool ReadTrigger(DataReader& r, TutorialTriggerDef& out) {
  ReadBoxFields(r, out.box);
  // Read into a local first, so armedBy stays empty unless the object was read.
  LevelBox arming;
  if (r.Object("armedBy", arming, ReadArming)) out.armedBy = arming;
  // The trigger count is not known yet, so this range is only a coarse limit; CheckTutorial
  // compares the index with the real list.
  r.Optional("next", out.next, -1, 99);
  r.Optional("snapPos", out.snapPos);
  // Steps are listed by name and turned into flags: "showPunchTutorial" and "destroyOnContact" set
  // those two members and leave the others at false. Order in the list carries no meaning.
  std::vector<std::string> steps;
  if (r.Reference("steps", steps, FlagNames(), Presence::Required))
    for (const std::string& step : steps)
      for (const FlagName& f : kFlags)
        if (f.name == step) out.*f.flag = true;
  return r.Finish();
}

bool ReadPress(DataReader& r, std::pair<std::string, std::string>& out) {
  r.Reference("action", out.first, kActions, Presence::Required);
  r.Reference("step", out.second, kSceneSteps, Presence::Required);
  return r.Finish();
}

bool ReadTutorialObject(DataReader& r, TutorialDef& out) {
  r.Reference("atStart", out.atStart, kSceneSteps);
  r.Array("onPress", out.onPress, ReadPress);
  r.Array("triggers", out.triggers, ReadTrigger);
  return r.Finish();
}

}  // namespace

// The optional is filled only when the object was read, which lets CheckTutorial tell a level
// without a tutorial from one whose tutorial is empty.
void ReadTutorial(DataReader& r, std::optional<TutorialDef>& out) {
  TutorialDef tutorial;
  if (r.Object("tutorial", tutorial, ReadTutorialObject)) out = std::move(tutorial);
}

std::vector<std::string> CheckTutorial(const LevelDef& level) {
  std::vector<std::string> out;
  if (!level.tutorial) return out;
  if (level.chapter != 0) out.push_back("tutorial: only a chapter 0 level has a tutorial");
  const std::vector<TutorialTriggerDef>& triggers = level.tutorial->triggers;
  for (size_t t = 0; t < triggers.size(); ++t) {
    const TutorialTriggerDef& trigger = triggers[t];
    const std::string at = Str("tutorial.triggers[", t, "]");
    CheckInside(level, at, trigger.box, out);
    if (trigger.armedBy) CheckInside(level, at + ".armedBy", *trigger.armedBy, out);
    // With three triggers, next = 3 is reported, as is next = 2 on trigger 2 itself, while -1
    // passes as "none". The casts to int matter: compared as unsigned, -1 would become a huge
    // index and fail.
    if (trigger.next == static_cast<int>(t) || trigger.next >= static_cast<int>(triggers.size()))
      out.push_back(Str(at, ".next: there is no other trigger ", trigger.next, " to reveal"));
    // The blast's step waits for the bomber's wave, which a shorter level never clears.
    const size_t needed = static_cast<size_t>(TutorialTrigger::kBomberWave) + 1;
    // The constant is a zero-based index, hence the added one: were it 2, a level with three waves
    // would pass and one with two would be reported.
    if (trigger.showBombBlastTuturial && level.waves.size() < needed)
      out.push_back(Str(at, ".steps: showBombBlastTuturial waits for wave ", needed, " but the level has ",
                        level.waves.size(), " waves"));
  }
  return out;
}

}  // namespace content
