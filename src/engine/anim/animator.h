#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

// Which clock advances an Animator: game time (frozen at time scale 0) or real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// One clip replacement of an Animator: the controller's clip baseClip plays clip instead.
struct AnimationClipOverride {
  std::string baseClip;
  std::shared_ptr<const AnimationClip> clip;  // nullptr: the base clip plays
};

// What the renderer needs to pose a figure. The views stay valid while the controller lives.
struct AnimationPose {
  std::string_view state;
  std::string_view clip;
  float normalizedTime = 0;  // unwrapped: 2.5 is the middle of a loop's third pass
  float phase = 0;           // 0..1 within the current pass (held at 1 at a one-shot clip's end)
};

// Plays an AnimatorController on its object. The AnimationSystem advances every enabled Animator
// once per frame after Update (so the pose is current before drawing); tests may call Advance.
// Each advance takes at most one transition (any-state ones first, then the current state's, in
// order), then moves the clip on and fires the events it passes, each exactly once, by
// SendMessage on this object. Parameter values are kept while disabled; enabling again restarts
// at the default state.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  float speed = 1;  // playback speed; below 0 counts as 0
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Replaces the controller: parameters take its defaults, overrides and behaviours are dropped,
  // and play restarts at its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Parameters by name. An unknown name or a parameter of another type is reported once per name
  // and otherwise ignored; getters then give 0 / false.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // also reads a trigger
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Moves to the state at once (restarting it when current), at a normalised time; events before
  // that time do not fire. An unknown state is reported and ignored.
  void Play(std::string_view state, float normalizedTime = 0);

  std::string_view currentStateName() const;
  // Seconds in the current state over its clip length, unwrapped.
  float normalizedTime() const;
  AnimatorStateInfo currentStateInfo() const;
  AnimationPose pose() const;

  // One entry per clip of the controller, in its order, with the current replacement.
  std::vector<AnimationClipOverride> GetOverrides() const;
  // Applies each pair; a pair whose base clip the controller lacks is ignored. A state playing a
  // replaced clip keeps its normalised time.
  void ApplyOverrides(const std::vector<AnimationClipOverride>& overrides);

  // Attaches code to a state; false when the controller has no such state.
  bool AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

  // Advances play by dt seconds of whichever clock the caller chose. Named apart from
  // Component::Update so the frame loop does not visit animators itself.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  using State = AnimatorController::State;

  void Restart();
  void RefreshClips();
  void ChangeState(int to, double normalizedStart);
  void Notify(int state, bool entering);
  bool TakeTransition();
  bool Passes(const AnimatorController::Transition& t) const;
  void MoveClip(double seconds);
  bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
  Value* Find(std::string_view name, AnimatorParameterType type);
  const Value* Find(std::string_view name, AnimatorParameterType type) const;
  void Report(std::string_view name, std::string_view problem) const;
  const AnimationClip& clip() const { return *stateClips_[state_]; }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<std::shared_ptr<const AnimationClip>> overrides_;  // by controller clip index
  std::vector<const AnimationClip*> stateClips_;                 // by state: what it plays
  std::vector<std::pair<int, std::shared_ptr<StateMachineBehaviour>>> behaviours_;
  mutable std::vector<std::string> reported_;
  int state_ = -1;
  double elapsed_ = 0;        // seconds since the state was entered (or its start time)
  double clipTime_ = 0;       // seconds within the current pass of the clip
  bool includeStart_ = true;  // events at clipTime_ are still due
  bool enterPending_ = false;
  uint32_t serial_ = 0;  // counts state changes, so event dispatch can tell it was interrupted
  int systemIndex_ = -1;
};

}  // namespace engine
