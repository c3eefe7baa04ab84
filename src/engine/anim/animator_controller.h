#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller_def.h"

namespace engine {

class AnimatorController;

// The outcome of building or loading a controller: the controller, or nullptr and the errors, each
// naming the source and the field ("data/animation/x.json: states[2].transitions[0].to: ...").
struct AnimatorControllerResult {
  std::shared_ptr<const AnimatorController> controller;
  std::vector<std::string> errors;
};

// A checked, immutable animator controller shared by every Animator that plays it: parameters,
// clips and states, with every reference between them resolved to an index.
class AnimatorController {
 public:
  struct Condition {
    int parameter;
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    float exitTime;  // below 0: none
    bool canTransitionToSelf;
  };
  struct State {
    std::string name;
    int clip;
    float speed;
    std::vector<Transition> transitions;
    std::vector<std::string> enterMessages;
    std::vector<std::string> exitMessages;
  };

  // Checks the definition; source names it in the errors (a file path, or any label for code).
  static AnimatorControllerResult Build(AnimatorControllerDef def, std::string_view source);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameterDef>& parameters() const { return parameters_; }
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
  int defaultState() const { return defaultState_; }

  // Index by name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  // The clip of that name, or nullptr; clips can be shared as overrides with other controllers.
  std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;

 private:
  class Checker;
  AnimatorController() = default;

  std::string name_;
  std::vector<AnimatorParameterDef> parameters_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  int defaultState_ = 0;
};

}  // namespace engine
