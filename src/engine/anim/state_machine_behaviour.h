#pragma once

#include <string_view>

namespace engine {

class Animator;

// The state an Animator enters or leaves, as its callbacks see it.
struct AnimatorStateInfo {
  std::string_view name;
  std::string_view clip;
  float normalizedTime = 0;  // 1 per completed clip length
  float length = 0;          // seconds of the clip playing in the state
  bool loop = false;
};

// Code told when an Animator enters or leaves a state it was attached to (Animator::AddBehaviour).
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
