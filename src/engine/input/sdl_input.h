#pragma once

#include <SDL.h>

#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include "engine/input/input_source.h"

namespace engine {

// Input from SDL: the app hands it every SDL_Event of its loop and the world polls it each frame.
// Keys come by key code (the label on the key), without auto-repeat. The left mouse button is
// pointer 0; fingers get the lowest free id from 1 (SDL's mouse events made from fingers are
// skipped). Every connected game controller counts: a button is held while any controller holds
// it, and the stick is the one moved last, with a small dead zone.
class SdlInput : public InputSource {
 public:
  SdlInput() = default;
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void HandleEvent(const SDL_Event& event);
  void Poll(std::vector<InputEvent>& out) override;

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::bitset<kGamepadButtonCount> held;
    Vector2 stick;
  };

  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
  int LowestFreeFingerId() const;
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID id);
  void HandleButton(SDL_JoystickID id, GamepadButton button, bool pressed);
  void HandleAxis(const SDL_ControllerAxisEvent& axis);
  bool AnyPadHolds(GamepadButton button) const;

  std::vector<InputEvent> pending_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  std::map<SDL_JoystickID, Pad> pads_;
  bool mouseDown_ = false;
};

}  // namespace engine
