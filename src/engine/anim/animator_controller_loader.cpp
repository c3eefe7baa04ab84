/*
 * Reads a controller definition from JSON, from a file or from text, and passes it to
 * AnimatorController::Build. Each Read function fills one kind of object and hands nested arrays
 * to the function for their elements, from ReadController down to ReadEvent and ReadCondition.
 * These functions judge what one object shows by itself, such as number ranges and missing fields;
 * whether names refer to something is left to Build. Build runs only after a read without
 * problems, so the errors returned come from one stage or the other.
 */
#include "engine/anim/animator_controller_loader.h"

#include "engine/core/data_file.h"

namespace engine {

namespace {

// Bounds beyond which a number can only be a slip of the keyboard.
constexpr float kLongestClip = 60.0f;        // seconds
// With this bound, an exit time of 100 is read and one of 101 is refused.
constexpr float kLargestExitTime = 100.0f;   // clip lengths
constexpr float kFastestState = 100.0f;      // times the animator's speed
// Applied on both sides of zero, and to the float argument of an event as well.
constexpr float kLargestParameter = 1.0e6f;  // any float default or threshold

// The strings are the spellings used in the data files, so changing one makes existing files
// unreadable.
constexpr EnumName<AnimatorParameterType> kParameterTypes[] = {{"float", AnimatorParameterType::Float},
                                                               {"int", AnimatorParameterType::Int},
                                                               {"bool", AnimatorParameterType::Bool},
                                                               {"trigger", AnimatorParameterType::Trigger}};

constexpr EnumName<AnimatorConditionMode> kModes[] = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};

bool ReadParameter(DataReader& r, AnimatorParameterDef& p) {
  r.Text("name", p.name);
  if (!r.Enum("type", p.type, kParameterTypes, Presence::Required)) {
    // The default's meaning depends on the type; judging it against another would only add noise.
    r.Skip("default");
    return r.Finish();
  }
  // Just the default that matches the type is read; the other two keep their initial values. A
  // trigger shares defaultBool with a bool.
  switch (p.type) {
    case AnimatorParameterType::Float:
      r.Optional("default", p.defaultFloat, -kLargestParameter, kLargestParameter);
      break;
    case AnimatorParameterType::Int:
      r.Optional("default", p.defaultInt);
      break;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      r.Optional("default", p.defaultBool);
      break;
  }
  return r.Finish();
}

bool ReadEvent(DataReader& r, AnimationEvent& e) {
  // The event does not know its clip's length here, so the bound is that of the longest clip. An
  // event at 5 in a clip of length 2 passes this check and is refused by Build.
  r.Required("time", e.time, 0.0f, kLongestClip);
  r.Text("method", e.method);
  // Each Has counts as 0 or 1, so an event with both int and string gives 2 and is an error, while
  // one with none gives 0 and is accepted.
  const int given = r.Has("int") + r.Has("float") + r.Has("string");
  if (given > 1) r.Error("", "takes at most one of int, float and string");
  AnimationEventArgument& argument = e.argument;
  // The kind changes only along with a value that was read, so an event without an argument keeps
  // the kind it started with.
  if (r.Optional("int", argument.intValue)) argument.kind = AnimationEventArgument::Kind::Int;
  if (r.Optional("float", argument.floatValue, -kLargestParameter, kLargestParameter))
    argument.kind = AnimationEventArgument::Kind::Float;
  if (r.Text("string", argument.stringValue, Presence::Optional))
    argument.kind = AnimationEventArgument::Kind::String;
  return r.Finish();
}

bool ReadClip(DataReader& r, AnimationClip& c) {
  r.Text("name", c.name);
  // Build says why a length of 0 cannot play; here only the absurd ones are turned away.
  r.Required("length", c.length, 0.0f, kLongestClip);
  r.Optional("loop", c.loop);
  r.Array("events", c.events, ReadEvent);
  return r.Finish();
}

// Whether the mode suits the parameter's type cannot be told from the condition alone; Build
// checks it once the parameters are known.
bool ReadCondition(DataReader& r, AnimatorConditionDef& c) {
  r.Text("parameter", c.parameter);
  r.Enum("mode", c.mode, kModes, Presence::Required);
  r.Optional("threshold", c.threshold, -kLargestParameter, kLargestParameter);
  return r.Finish();
}

bool ReadTransition(DataReader& r, AnimatorTransitionDef& t) {
  r.Text("to", t.to);
  // Read into a plain float first, so that the optional in the definition stays empty when no exit
  // time was read. Build turns an empty one into -1.
  float exitTime = 0;
  if (r.Optional("exitTime", exitTime, 0.0f, kLargestExitTime)) t.exitTime = exitTime;
  r.Optional("canTransitionToSelf", t.canTransitionToSelf);
  const bool conditionsRead = r.Array("conditions", t.conditions, ReadCondition);
  // Refuses a transition that nothing would hold back. An empty or absent conditions list counts
  // as none, but a list that is present and failed to read does not, since adding this error would
  // blame the file for something it does contain. An exit time counts by its presence, even if its
  // value was refused.
  if (!r.Has("exitTime") && (conditionsRead ? t.conditions.empty() : !r.Has("conditions")))
    r.Error("", "needs conditions or an exit time");
  return r.Finish();
}

bool ReadState(DataReader& r, AnimatorStateDef& s) {
  r.Text("name", s.name);
  r.Text("clip", s.clip);
  r.Optional("speed", s.speed, 0.0f, kFastestState);
  r.Array("transitions", s.transitions, ReadTransition);
  r.Text("onEnter", s.enterMessages, Presence::Optional);
  r.Text("onExit", s.exitMessages, Presence::Optional);
  return r.Finish();
}

// Shared by the file and the text entry points, so both accept the same format. States may name
// clips that are read later or not at all, as no name is looked up here.
bool ReadController(DataReader& r, AnimatorControllerDef& def) {
  r.Text("name", def.name);
  r.Text("defaultState", def.defaultState);
  r.Array("parameters", def.parameters, ReadParameter);
  r.Array("clips", def.clips, ReadClip, Presence::Required);
  r.Array("states", def.states, ReadState, Presence::Required);
  // Any-state transitions go through the same function as those of a state, so they too need
  // conditions or an exit time.
  r.Array("anyState", def.anyStateTransitions, ReadTransition, Presence::Required);
  return r.Finish();
}

// Builds the controller when the file was read without a problem.
AnimatorControllerResult BuildRead(bool read, AnimatorControllerDef def, std::vector<std::string> errors,
                                   std::string_view source) {
  // A definition that failed to read may be half filled; building it would add misleading errors
  // about names whose entries were lost.
  if (!read) return {nullptr, std::move(errors)};
  return AnimatorController::Build(std::move(def), source);
}

}  // namespace

// The lambda fills def by reference, so def is declared outside it and moved on only after the
// read has returned.
AnimatorControllerResult ParseAnimatorController(std::string_view text, std::string_view source) {
  AnimatorControllerDef def;
  std::vector<std::string> errors;
  const bool read = ReadDataText(
      text, std::string(source), [&](DataReader& r) { return ReadController(r, def); }, errors);
  return BuildRead(read, std::move(def), std::move(errors), source);
}

// The path also serves as the source name in the errors from Build.
AnimatorControllerResult LoadAnimatorController(const std::string& path) {
  AnimatorControllerDef def;
  std::vector<std::string> errors;
  const bool read = ReadDataFile(
      path, [&](DataReader& r) { return ReadController(r, def); }, errors);
  return BuildRead(read, std::move(def), std::move(errors), path);
}

}  // namespace engine
