/*
 * Plays a controller's states on a game object. Advance delivers a pending enter notification,
 * lets TakeTransition test the parameters and change state, then has MoveClip move the clip time
 * and FireEvents send the events passed. Callbacks run inside these steps and may start another
 * state, so serial_ rises at each state change and restart, and the running loops compare it to
 * notice. values_, overrides_ and stateClips_ are indexed like the controller's parameters, clips
 * and states, so they are rebuilt with it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

using Type = AnimatorParameterType;

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  overrides_.clear();
  behaviours_.clear();
  reported_.clear();
  if (controller_) {
    for (const AnimatorParameterDef& p : controller_->parameters())
      values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    overrides_.resize(controller_->clips().size());
  }
  // Has to follow the resize above, because RefreshClips looks up overrides_ by clip index.
  RefreshClips();
  Restart();
}

// Sends no exit notification for the state being left, and puts off the enter notification until
// the next Advance.
void Animator::Restart() {
  ++serial_;
  state_ = controller_ ? controller_->defaultState() : -1;
  elapsed_ = clipTime_ = 0;
  includeStart_ = true;
  enterPending_ = controller_ != nullptr;
}

// stateClips_ holds raw pointers to clips owned by controller_ and overrides_, so this must run
// again after either changes.
void Animator::RefreshClips() {
  stateClips_.clear();
  if (!controller_) return;
  for (const State& s : controller_->states()) {
    const auto& replacement = overrides_[s.clip];
    stateClips_.push_back(replacement ? replacement.get() : controller_->clips()[s.clip].get());
  }
}

void Animator::OnEnable() {
  Restart();
  AnimationSystem::Of(World::Current()).Add(*this);
}

void Animator::OnDisable() {
  // Asks with Service, not Of, so that disabling never installs a system just to leave it.
  if (auto* system = World::Current().Service<AnimationSystem>()) system->Remove(*this);
}

void Animator::Report(std::string_view name, std::string_view problem) const {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  reported_.emplace_back(name);
  const std::string_view owner = controller_ ? std::string_view(controller_->name()) : "no controller";
  Log::Warning(Str("Animator on ", gameObject().name, " (", owner, "): parameter \"", name, "\" ", problem));
}

const Animator::Value* Animator::Find(std::string_view name, Type type) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Report(name, "does not exist");
    return nullptr;
  }
  const Type actual = controller_->parameters()[index].type;
  // A trigger may be used as a Bool, but not the reverse: SetTrigger on a Bool parameter is
  // reported and ignored.
  if (actual != type && !(type == Type::Bool && actual == Type::Trigger)) {
    Report(name, "is of another type");
    return nullptr;
  }
  return &values_[index];
}

Animator::Value* Animator::Find(std::string_view name, Type type) {
  return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Find(name, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Find(name, Type::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Find(name, Type::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Find(name, Type::Bool);
  return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Find(name, Type::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Find(name, Type::Float);
  return v ? v->f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Find(name, Type::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Find(name, Type::Int);
  return v ? v->i : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning(Str("Animator on ", gameObject().name, ": no state \"", state, "\" to play"));
    return;
  }
  ChangeState(index, std::max(0.0f, normalizedTime));
}

void Animator::ChangeState(int to, double normalizedStart) {
  // A state whose enter notification is still pending was never announced, so it gets no exit
  // either.
  const int from = enterPending_ ? -1 : state_;
  enterPending_ = false;
  const uint32_t before = serial_;
  // Runs while state_ and the times still describe the old state, so exit callbacks read the state
  // they are leaving.
  if (from >= 0) Notify(from, false);
  if (serial_ != before) return;  // the exit callback chose another state itself
  const uint32_t serial = ++serial_;
  state_ = to;
  const double length = clip().length;
  elapsed_ = normalizedStart * length;
  // A start of 1.5 on a 2-second clip makes elapsed_ 3; a loop wraps clipTime_ to 1, while a
  // one-shot clip holds it at 2.
  clipTime_ = clip().loop ? std::fmod(elapsed_, length) : std::min(elapsed_, length);
  includeStart_ = true;
  if (serial_ == serial) Notify(to, true);
}

void Animator::Notify(int state, bool entering) {
  // Copies: a callback may attach behaviours or replace the controller.
  const auto keep = controller_;
  // A behaviour attached during the loop misses this notification, and keep holds the message
  // lists read further down.
  const AnimatorStateInfo info = currentStateInfo();
  auto attached = behaviours_;
  for (auto& [index, behaviour] : attached) {
    if (index != state) continue;
    if (entering)
      behaviour->OnStateEnter(*this, info);
    else
      behaviour->OnStateExit(*this, info);
  }
  const State& s = keep->states()[state];
  for (const std::string& message : entering ? s.enterMessages : s.exitMessages)
    gameObject().SendMessage(message);
}

std::string_view Animator::currentStateName() const {
  return state_ < 0 ? std::string_view() : std::string_view(controller_->states()[state_].name);
}

float Animator::normalizedTime() const {
  return state_ < 0 ? 0 : static_cast<float>(elapsed_ / clip().length);
}

AnimatorStateInfo Animator::currentStateInfo() const {
  if (state_ < 0) return {};
  return {currentStateName(), clip().name, normalizedTime(), clip().length, clip().loop};
}

AnimationPose Animator::pose() const {
  if (state_ < 0) return {};
  // elapsed_ runs on while clipTime_ stays within the pass: 5 seconds into a looping 2-second clip
  // gives a normalised time of 2.5 and a phase of 0.5.
  return {currentStateName(), clip().name, normalizedTime(), static_cast<float>(clipTime_ / clip().length)};
}

std::vector<AnimationClipOverride> Animator::GetOverrides() const {
  std::vector<AnimationClipOverride> list;
  for (size_t i = 0; i < overrides_.size(); ++i)
    list.push_back({controller_->clips()[i]->name, overrides_[i]});
  return list;
}

void Animator::ApplyOverrides(const std::vector<AnimationClipOverride>& overrides) {
  if (!controller_) return;
  const double before = state_ < 0 ? 0 : clip().length;
  for (const AnimationClipOverride& o : overrides)
    if (const int index = controller_->FindClip(o.baseClip); index >= 0) overrides_[index] = o.clip;
  RefreshClips();
  if (state_ < 0 || clip().length == before) return;
  // Scaling both times keeps the place in the clip: 1 second into a 2-second clip becomes 2
  // seconds in a 4-second replacement.
  const double scale = clip().length / before;
  elapsed_ *= scale;
  clipTime_ *= scale;
}

bool Animator::AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0 || !behaviour) return false;
  // A state may have several behaviours; they are called in the order attached.
  behaviours_.emplace_back(index, std::move(behaviour));
  return true;
}

void Animator::Advance(float dt) {
  if (!controller_ || !isActiveAndEnabled()) return;
  const auto keep = controller_;  // callbacks may replace the controller
  if (enterPending_) {
    // Cleared before the callbacks run, so a Play from one of them treats this state as entered
    // and sends its exit.
    enterPending_ = false;
    Notify(state_, true);
  }
  // Comes before the clip moves, so exit times are judged on the time reached by the previous
  // advance, and a newly entered state already moves in this one.
  TakeTransition();
  if (keep != controller_ || !isActiveAndEnabled()) return;
  const double seconds =
      static_cast<double>(std::max(dt, 0.0f)) * std::max(speed, 0.0f) * controller_->states()[state_].speed;
  // An infinite step would keep MoveClip wrapping a loop without end, and a NaN would spoil
  // elapsed_.
  if (std::isfinite(seconds)) MoveClip(seconds);
}

bool Animator::Passes(const AnimatorController::Transition& t) const {
  // A negative exitTime sets no limit. The time is unwrapped, so on a loop 0.9 holds from late in
  // the first pass onwards, not just near the end of each pass.
  if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
  for (const AnimatorController::Condition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const float number = c.type == Type::Int ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The threshold is cut to an integer first, so 2.7 matches a value of 2.
        holds = v.i == static_cast<int>(c.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.i != static_cast<int>(c.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  const AnimatorController::Transition* chosen = nullptr;
  // Without the self check, an any-state transition whose condition stays true would restart its
  // own target at each advance.
  for (const auto& t : controller_->anyStateTransitions())
    if ((t.to != state_ || t.canTransitionToSelf) && Passes(t)) {
      chosen = &t;
      break;
    }
  if (!chosen)
    for (const auto& t : controller_->states()[state_].transitions)
      if (Passes(t)) {
        chosen = &t;
        break;
      }
  if (!chosen) return false;
  // Only the chosen transition uses up its triggers; others stay set for later advances. Clearing
  // them before ChangeState keeps a trigger that a callback sets again.
  for (const AnimatorController::Condition& c : chosen->conditions)
    if (c.type == Type::Trigger) values_[c.parameter].b = false;
  ChangeState(chosen->to, 0);
  return true;
}

// Walks the step one pass at a time. A 1-second loop at 0.75 with a step of 1.5 covers 0.75 to 1,
// then 0 to 1, then 0 to 0.25.
void Animator::MoveClip(double seconds) {
  const uint32_t serial = serial_;
  elapsed_ += seconds;
  double left = seconds;
  while (serial_ == serial) {
    const AnimationClip& c = clip();
    const double from = clipTime_;
    const bool includeFrom = includeStart_;
    const bool wraps = c.loop && from + left >= c.length;
    const double to = wraps ? c.length : std::min(from + left, static_cast<double>(c.length));
    left = std::max(0.0, left - (to - from));
    // Stored before the events fire; writing it afterwards would overwrite the start time of a
    // state chosen by a callback.
    clipTime_ = wraps ? 0 : to;
    // Only a fresh pass still owes the events at its start. Otherwise the point just reached is
    // covered by this call, and including it again would fire its events twice.
    includeStart_ = wraps;
    if (!FireEvents(c, from, to, includeFrom) || !wraps) return;
  }
}

bool Animator::FireEvents(const AnimationClip& c, double from, double to, bool includeFrom) {
  const uint32_t serial = serial_;
  for (const AnimationEvent& e : c.events) {
    // The window leaves out from unless includeFrom is set and takes in to, so neighbouring steps
    // don't share an event.
    if (e.time > to || e.time < from || (e.time == from && !includeFrom)) continue;
    gameObject().SendMessage(e.method, e.argument.ToMessageArg());
    // Once a callback changes state or disables the object, the remaining events belong to play
    // that was cut short, and MoveClip drops the time left.
    if (serial_ != serial || !isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace engine
