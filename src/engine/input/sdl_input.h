#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_source.h"

union SDL_Event;

namespace engine {

// Input from SDL: the app hands it every SDL_Event of its loop and the world polls it each frame.
// Keys come by key code (the label on the key), without auto-repeat. The left mouse button is
// pointer 0; fingers get the lowest free id from 1 (SDL's mouse events made from fingers are
// skipped). Every connected game controller counts: a button is held while any controller holds
// it, and the stick is the one moved last, with a small dead zone.
class SdlInput : public InputSource {
 public:
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void HandleEvent(const SDL_Event& event);
  void Poll(std::vector<InputEvent>& out) override;

 private:
  // SDL's own types stay in the driver's source, out of the headers its users include.
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
