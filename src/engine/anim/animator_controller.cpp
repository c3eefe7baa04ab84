/*
 * Turns an AnimatorControllerDef, which refers to things by name, into an immutable controller
 * that refers to them by index. Build runs a Checker over the whole definition, which resolves
 * names and gathers errors as it goes, and hands out a controller only when there are none. The
 * indices are positions in the definition's lists, so the built lists must keep the same order.
 * The Find methods afterwards search the finished lists by name.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// A linear search that gives the first match, which CheckNames relies on to tell a duplicate from
// the original.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

// Bool and Trigger take the same modes, while Float and Int share the ordering ones. Equality is
// for Int alone, so Equals on a Float parameter is rejected.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

}  // namespace

// Walks a definition, collecting an error per bad field and resolving names to indices.
class AnimatorController::Checker {
 public:
  // Keeps a reference and a view, so the definition and the source text must outlive the checker,
  // and the definition must not be moved from while checks still run.
  Checker(const AnimatorControllerDef& def, std::string_view source) : def_(def), source_(source) {}

  std::vector<std::string> errors;

  // Records the problem and lets checking go on, so one Build can report several mistakes.
  void Fail(const std::string& field, const std::string& message) {
    errors.push_back(Str(source_, ": ", field, ": ", message));
  }

  template <class T>
  void CheckNames(const std::vector<T>& items, const std::string& list) {
    // An entry is a duplicate when the first entry of its name is not itself. With the names a, b,
    // a, entry 2 finds index 0 and fails, while entry 0 finds itself and passes.
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string field = Str(list, "[", i, "].name");
      if (items[i].name.empty())
        Fail(field, "empty name");
      else if (IndexByName(items, items[i].name) != static_cast<int>(i))
        Fail(field, Str("duplicate name \"", items[i].name, "\""));
    }
  }

  void CheckClip(const AnimationClip& clip, const std::string& field) {
    // Written as a negated comparison so that NaN fails too; the second test turns away infinity.
    if (!(clip.length > 0) || !std::isfinite(clip.length))
      Fail(field + ".length", Str("must be above 0, is ", clip.length));
    for (size_t e = 0; e < clip.events.size(); ++e) {
      const AnimationEvent& ev = clip.events[e];
      const std::string at = Str(field, ".events[", e, "]");
      // Both ends are allowed: in a clip of length 2 an event at 2 passes and one at 2.1 fails.
      if (!(ev.time >= 0 && ev.time <= clip.length))
        Fail(at + ".time", Str(ev.time, " is outside the clip (0..", clip.length, ")"));
      if (ev.method.empty()) Fail(at + ".method", "empty method name");
    }
  }

  // Gives a transition back even after an error, perhaps with to at -1; Build discards the whole
  // controller in that case.
  Transition ResolveTransition(const AnimatorTransitionDef& t, const std::string& field) {
    Transition out{IndexByName(def_.states, t.to), {}, t.exitTime.value_or(-1), t.canTransitionToSelf};
    if (out.to < 0) Fail(field + ".to", Str("unknown state \"", t.to, "\""));
    // A negative exit time must be refused because the resolved transition uses -1 to mean that
    // there is none.
    if (t.exitTime && !(*t.exitTime >= 0))
      Fail(field + ".exitTime", Str("must be 0 or above, is ", *t.exitTime));
    for (size_t c = 0; c < t.conditions.size(); ++c) {
      const AnimatorConditionDef& cond = t.conditions[c];
      const std::string at = Str(field, ".conditions[", c, "]");
      const int p = IndexByName(def_.parameters, cond.parameter);
      if (p < 0) {
        Fail(at + ".parameter", Str("unknown parameter \"", cond.parameter, "\""));
        // Without a parameter index there is no type to check the mode against, and -1 must not
        // index the list below.
        continue;
      }
      const AnimatorParameterType type = def_.parameters[p].type;
      if (!ModeFits(cond.mode, type))
        Fail(at + ".mode", Str("does not fit parameter \"", cond.parameter, "\""));
      // The type is stored beside the index, so the condition carries what is needed to know which
      // kind of value it tests.
      out.conditions.push_back({p, type, cond.mode, cond.threshold});
    }
    return out;
  }

  State ResolveState(const AnimatorStateDef& s, size_t index) {
    const std::string field = Str("states[", index, "]");
    // The initialisers follow the order in which State declares its fields, so a reordering there
    // must be repeated here.
    State out{s.name, IndexByName(def_.clips, s.clip), s.speed, {}, s.enterMessages, s.exitMessages};
    if (out.clip < 0) Fail(field + ".clip", Str("unknown clip \"", s.clip, "\""));
    // A speed of 0 is accepted; negative, NaN and infinite speeds are not.
    if (!(s.speed >= 0) || !std::isfinite(s.speed))
      Fail(field + ".speed", Str("must be 0 or above, is ", s.speed));
    for (size_t t = 0; t < s.transitions.size(); ++t)
      out.transitions.push_back(ResolveTransition(s.transitions[t], Str(field, ".transitions[", t, "]")));
    return out;
  }

 private:
  const AnimatorControllerDef& def_;
  std::string_view source_;
};

AnimatorControllerResult AnimatorController::Build(AnimatorControllerDef def, std::string_view source) {
  Checker check(def, source);
  // The constructor is private, which std::make_shared cannot reach, so the object is made with
  // new.
  std::shared_ptr<AnimatorController> built(new AnimatorController());
  check.CheckNames(def.parameters, "parameters");
  check.CheckNames(def.clips, "clips");
  check.CheckNames(def.states, "states");
  for (size_t i = 0; i < def.clips.size(); ++i) check.CheckClip(def.clips[i], Str("clips[", i, "]"));
  for (size_t i = 0; i < def.states.size(); ++i)
    built->states_.push_back(check.ResolveState(def.states[i], i));
  for (size_t i = 0; i < def.anyStateTransitions.size(); ++i)
    built->anyState_.push_back(check.ResolveTransition(def.anyStateTransitions[i], Str("anyState[", i, "]")));
  // The default index of 0 needs a state to point at.
  if (def.states.empty()) check.Fail("states", "a controller needs at least one state");
  // An empty name leaves defaultState_ at 0, the first state.
  if (!def.defaultState.empty()) {
    built->defaultState_ = IndexByName(def.states, def.defaultState);
    if (built->defaultState_ < 0) check.Fail("defaultState", Str("unknown state \"", def.defaultState, "\""));
  }
  // Nothing is moved out of the definition before this point, since the checker reads it through
  // its reference.
  if (!check.errors.empty()) return {nullptr, std::move(check.errors)};

  built->name_ = std::move(def.name);
  built->parameters_ = std::move(def.parameters);
  for (AnimationClip& clip : def.clips) {
    // Events end up in time order, and the stable sort keeps events of equal time in the order
    // they were defined. It has to happen here, because the clip becomes const on the next step.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    built->clips_.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  }
  return {std::move(built), {}};
}

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states_, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters_, name); }

// Has its own loop because clips_ holds pointers, which IndexByName cannot read a name from.
int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i]->name == name) return static_cast<int>(i);
  return -1;
}

// The result shares ownership, so the clip stays alive even if the controller is released first.
std::shared_ptr<const AnimationClip> AnimatorController::Clip(std::string_view name) const {
  const int i = FindClip(name);
  return i < 0 ? nullptr : clips_[i];
}

}  // namespace engine
