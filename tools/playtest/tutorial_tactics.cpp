/*
 * Cuts the moves it is handed down to what the current tutorial step lets a touch do. Follow lets
 * go of the buttons it pressed on its own account one call earlier, drops or replaces presses
 * whose button is off, and adds one of its own only when no press is left. It remembers those in
 * substituted_, so it has to be called every frame for them to be let go in time.
 */
#include "playtest/tutorial_tactics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "combat/controls/ui_button.h"
#include "engine/core/game_object.h"
#include "screens/tutorial/tutorial.h"

namespace playtest {
namespace {

// A button a touch can press: shown, with its input on.
bool Pressable(const engine::Handle<UIButton>& handle) {
  const UIButton* button = handle.Get();
  return button && button->enabled() && button->gameObject().activeInHierarchy();
}

bool Shown(const engine::Handle<UIButton>& handle) {
  const UIButton* button = handle.Get();
  return button && button->gameObject().activeInHierarchy();
}

}  // namespace

PlayerMoves TutorialTactics::Follow(const PlayerView& view, PlayerMoves moves) {
  ++frame_;
  // Done before the tutorial check, so that a button pressed on a tutorial's last frame is still
  // let go once the tutorial is gone.
  for (std::string& action : substituted_) moves.releases.push_back(std::move(action));
  substituted_.clear();
  const Tutorial* tutorial = Tutorial::instance.Get();
  if (!tutorial) return moves;
  const std::array<std::pair<const char*, const engine::Handle<UIButton>*>, 5> buttons{
      {{"Punch", &tutorial->punchButton},
       {"Kick", &tutorial->kickButton},
       {"Jump", &tutorial->jumpButton},
       {"Grab", &tutorial->grabButton},
       {"Defend", &tutorial->blockButton}}};
  auto pressable = [&](const std::string& action) {
    for (const auto& [name, button] : buttons)
      if (action == name) return Pressable(*button);
    return false;
  };
  const engine::GameObject* stick = tutorial->joyStick.Get();
  if (stick && !stick->activeInHierarchy()) moves.horizontal = moves.vertical = 0;

  std::vector<std::string> presses;
  for (const std::string& action : moves.presses) {
    if (pressable(action)) {
      presses.push_back(action);
      continue;
    }
    if (action != "Punch" && action != "Kick") continue;
    for (const char* instead : {"Punch", "Kick", "Grab"})
      if (pressable(instead)) {
        presses.emplace_back(instead);
        substituted_.emplace_back(instead);
        break;
      }
  }
  // Asks what is shown, not what is pressable: another button in view with its input off is enough
  // to make this false.
  const bool onlyJumpShown =
      Shown(tutorial->jumpButton) && std::none_of(buttons.begin(), buttons.end(), [&](const auto& b) {
        return std::string_view(b.first) != "Jump" && Shown(*b.second);
      });
  const bool weaponAtFeet =
      !view.heroArmed && std::any_of(view.pickUps.begin(), view.pickUps.end(), [&](engine::Vector3 p) {
        return std::hypot(p.x - view.hero.x, p.z - view.hero.z) < kAtFeet;
      });
  // At most one of the three cases can hold in a frame: Grab needs Punch off, Jump needs Punch
  // hidden, and the unfreezing punch needs it pressable.
  const char* extra = nullptr;
  if (weaponAtFeet && !onlyJumpShown && pressable("Grab") && !pressable("Punch") && frame_ % kGrabEvery == 0)
    extra = "Grab";
  if (onlyJumpShown && pressable("Jump") && frame_ % kJumpEvery == 0) extra = "Jump";
  if (tutorial->Frozen() && pressable("Punch") && frame_ % kUnfreezeEvery == 0) extra = "Punch";
  if (presses.empty() && extra) {
    presses.emplace_back(extra);
    substituted_.emplace_back(extra);
  }
  moves.presses = std::move(presses);
  return moves;
}

}  // namespace playtest
