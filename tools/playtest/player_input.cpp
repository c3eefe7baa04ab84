/*
 * Turns one frame's PlayerMoves into engine input: axes, then button events, then at most one
 * pointer click.
 */
#include "playtest/player_input.h"

#include "combat/controls/input_manager.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/ui_system.h"

namespace playtest {

void PlayerInput::Apply(const PlayerMoves& moves) {
  engine::VirtualAxes::Set("Horizontal", moves.horizontal);
  engine::VirtualAxes::Set("Vertical", moves.vertical);
  if (InputManager* hub = InputManager::instance.Get()) {
    // Releases go first, so an action let go and pressed again in the same frame ends up pressed,
    // not released.
    for (const std::string& action : moves.releases) hub->OnTouchScreenInputEvent(action, BUTTONSTATE::RELEASE);
    for (const std::string& action : moves.presses) hub->OnTouchScreenInputEvent(action, BUTTONSTATE::PRESS);
  }
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!moves.tap || !ui) return;
  ui->HandlePointer({0, engine::PointerPhase::Down, *moves.tap});
  ui->HandlePointer({0, engine::PointerPhase::Up, *moves.tap});
}

}  // namespace playtest
