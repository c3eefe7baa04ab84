/*
 * Converts an event's tagged argument to a MessageArg, reading only the field that its kind
 * selects.
 */
#include "engine/anim/animation_clip.h"

namespace engine {

MessageArg AnimationEventArgument::ToMessageArg() const {
  switch (kind) {
    case Kind::Int:
      return intValue;
    case Kind::Float:
      return floatValue;
    case Kind::String:
      return stringValue;
    case Kind::None:
      break;
  }
  return {};
}

}  // namespace engine
