#include "playtest/player_input.h"

#include "combat/controls/input_manager.h"
#include "engine/input/virtual_axes.h"

namespace playtest {

void PlayerInput::Apply(const PlayerMoves& moves) {
  engine::VirtualAxes::Set("Horizontal", moves.horizontal);
  engine::VirtualAxes::Set("Vertical", moves.vertical);
  InputManager* hub = InputManager::instance.Get();
  if (!hub) return;
  for (const std::string& action : moves.releases) hub->OnTouchScreenInputEvent(action, BUTTONSTATE::RELEASE);
  for (const std::string& action : moves.presses) hub->OnTouchScreenInputEvent(action, BUTTONSTATE::PRESS);
}

}  // namespace playtest
