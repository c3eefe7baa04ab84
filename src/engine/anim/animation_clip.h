#pragma once

#include <string>
#include <vector>

#include "engine/core/message_arg.h"

namespace engine {

// The optional single argument an animation event passes to the method it calls.
struct AnimationEventArgument {
  enum class Kind { None, Int, Float, String };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;

  static AnimationEventArgument Int(int value) { return {Kind::Int, value, 0, {}}; }
  static AnimationEventArgument Float(float value) { return {Kind::Float, 0, value, {}}; }
  static AnimationEventArgument String(std::string value) { return {Kind::String, 0, 0, std::move(value)}; }
  // The argument as the call by name receives it (empty for None).
  MessageArg ToMessageArg() const;
};

// A call by method name at a time of a clip, sent to the animated object.
struct AnimationEvent {
  float time = 0;  // seconds from the clip start, 0..length
  std::string method;
  AnimationEventArgument argument;
};

// A named stretch of animation: its length, whether it loops, and the events it fires.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds, above 0
  bool loop = false;
  std::vector<AnimationEvent> events;  // those due in one advance fire in this order; Build sorts by time
};

}  // namespace engine
