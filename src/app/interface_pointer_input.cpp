/*
 * Copies the input service's pointer events into neutral ScreenPointer records, with the phase
 * cast to its number.
 */
#include "app/interface_pointer.h"
#include "engine/input/input.h"

namespace app {

std::vector<ScreenPointer> SampledPointers() {
  std::vector<ScreenPointer> out;
  for (const engine::PointerEvent& e : engine::Input::pointerEvents())
    out.push_back({e.id, static_cast<int>(e.phase), e.position.x, e.position.y});
  return out;
}

}  // namespace app
