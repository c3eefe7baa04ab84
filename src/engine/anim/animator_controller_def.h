#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A named value the game sets and transitions test. The default matching the type is used.
struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less test a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorConditionDef {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// A move to another state, taken at once when every condition holds and, when an exit time is set,
// once the current state's normalised time has reached it (1 = the clip's end).
struct AnimatorTransitionDef {
  std::string to;
  std::vector<AnimatorConditionDef> conditions;
  std::optional<float> exitTime;
  bool canTransitionToSelf = false;  // only read on any-state transitions
};

struct AnimatorStateDef {
  std::string name;
  std::string clip;
  float speed = 1;                                 // multiplies the animator's speed, 0 or above
  std::vector<AnimatorTransitionDef> transitions;  // tested in order, after the any-state ones
  std::vector<std::string> enterMessages;          // sent by name to the animated object on entry
  std::vector<std::string> exitMessages;           // and on exit
};

// Everything an animator controller is made of, with names for references; filled by the loader
// or by code, and checked by AnimatorController::Build.
struct AnimatorControllerDef {
  std::string name;
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> anyStateTransitions;
  std::string defaultState;  // the first state when empty
};

}  // namespace engine
