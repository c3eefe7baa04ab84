#include "engine/anim/animator_controller_loader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads fields of a JSON document into the definition, noting an error for every bad field.
class Reader {
 public:
  Reader(std::string_view source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

  void Fail(const std::string& field, const std::string& message) {
    errors_.push_back(Str(source_, ": ", field, ": ", message));
  }

  // True when j is an object holding only the allowed keys; reports the others.
  bool Object(const Json& j, const std::string& field, std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) {
      Fail(field.empty() ? "(document)" : field, "must be an object");
      return false;
    }
    for (const auto& [key, value] : j.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        Fail(Join(field, key), "unknown key");
    return true;
  }

  static std::string Join(const std::string& field, std::string_view key) {
    return field.empty() ? std::string(key) : Str(field, ".", key);
  }

  void String(const Json& j, std::string_view key, const std::string& field, std::string& out,
              bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Fail(Join(field, key), "missing");
    } else if (!it->is_string()) {
      Fail(Join(field, key), "must be text");
    } else {
      out = it->get<std::string>();
    }
  }

  template <class N>
  bool Number(const Json& j, std::string_view key, const std::string& field, N& out, bool required = false) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Fail(Join(field, key), "missing");
      return false;
    }
    const bool fits = std::is_integral_v<N> ? it->is_number_integer() : it->is_number();
    if (!fits) {
      Fail(Join(field, key), std::is_integral_v<N> ? "must be a whole number" : "must be a number");
      return false;
    }
    out = it->get<N>();
    return true;
  }

  void Bool(const Json& j, std::string_view key, const std::string& field, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
      out = it->get<bool>();
    else
      Fail(Join(field, key), "must be true or false");
  }

  // Calls read(element, "key[i]") for each element of an optional array.
  template <class F>
  void Array(const Json& j, std::string_view key, const std::string& field, F read) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) {
      Fail(Join(field, key), "must be a list");
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) read((*it)[i], Str(Join(field, key), "[", i, "]"));
  }

  void Strings(const Json& j, std::string_view key, const std::string& field, std::vector<std::string>& out) {
    Array(j, key, field, [&](const Json& e, const std::string& at) {
      if (e.is_string())
        out.push_back(e.get<std::string>());
      else
        Fail(at, "must be text");
    });
  }

 private:
  std::string_view source_;
  std::vector<std::string>& errors_;
};

AnimatorParameterDef ReadParameter(Reader& r, const Json& j, const std::string& at) {
  AnimatorParameterDef p;
  if (!r.Object(j, at, {"name", "type", "default"})) return p;
  r.String(j, "name", at, p.name, true);
  std::string type;
  r.String(j, "type", at, type, true);
  if (type == "float")
    p.type = AnimatorParameterType::Float;
  else if (type == "int")
    p.type = AnimatorParameterType::Int;
  else if (type == "bool")
    p.type = AnimatorParameterType::Bool;
  else if (type == "trigger")
    p.type = AnimatorParameterType::Trigger;
  else if (!type.empty())
    r.Fail(at + ".type", Str("\"", type, "\" is not float, int, bool or trigger"));
  switch (p.type) {
    case AnimatorParameterType::Float:
      r.Number(j, "default", at, p.defaultFloat);
      break;
    case AnimatorParameterType::Int:
      r.Number(j, "default", at, p.defaultInt);
      break;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      r.Bool(j, "default", at, p.defaultBool);
      break;
  }
  return p;
}

AnimationEvent ReadEvent(Reader& r, const Json& j, const std::string& at) {
  AnimationEvent e;
  if (!r.Object(j, at, {"time", "method", "int", "float", "string"})) return e;
  r.Number(j, "time", at, e.time, true);
  r.String(j, "method", at, e.method, true);
  int given = 0;
  if (r.Number(j, "int", at, e.argument.intValue))
    ++given, e.argument.kind = AnimationEventArgument::Kind::Int;
  if (r.Number(j, "float", at, e.argument.floatValue))
    ++given, e.argument.kind = AnimationEventArgument::Kind::Float;
  if (j.contains("string")) {
    ++given;
    e.argument.kind = AnimationEventArgument::Kind::String;
    r.String(j, "string", at, e.argument.stringValue, true);
  }
  if (given > 1) r.Fail(at, "takes at most one of int, float and string");
  return e;
}

AnimationClip ReadClip(Reader& r, const Json& j, const std::string& at) {
  AnimationClip c;
  if (!r.Object(j, at, {"name", "length", "loop", "events"})) return c;
  r.String(j, "name", at, c.name, true);
  r.Number(j, "length", at, c.length, true);
  r.Bool(j, "loop", at, c.loop);
  r.Array(j, "events", at,
          [&](const Json& e, const std::string& ea) { c.events.push_back(ReadEvent(r, e, ea)); });
  return c;
}

AnimatorConditionDef ReadCondition(Reader& r, const Json& j, const std::string& at) {
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  AnimatorConditionDef c;
  if (!r.Object(j, at, {"parameter", "mode", "threshold"})) return c;
  r.String(j, "parameter", at, c.parameter, true);
  std::string mode;
  r.String(j, "mode", at, mode, true);
  bool known = mode.empty();
  for (const auto& [name, value] : kModes)
    if (mode == name) known = true, c.mode = value;
  if (!known) r.Fail(at + ".mode", Str("\"", mode, "\" is not if, ifNot, greater, less, equals or notEqual"));
  r.Number(j, "threshold", at, c.threshold);
  return c;
}

AnimatorTransitionDef ReadTransition(Reader& r, const Json& j, const std::string& at) {
  AnimatorTransitionDef t;
  if (!r.Object(j, at, {"to", "conditions", "exitTime", "canTransitionToSelf"})) return t;
  r.String(j, "to", at, t.to, true);
  float exitTime = 0;
  if (r.Number(j, "exitTime", at, exitTime)) t.exitTime = exitTime;
  r.Bool(j, "canTransitionToSelf", at, t.canTransitionToSelf);
  r.Array(j, "conditions", at,
          [&](const Json& c, const std::string& ca) { t.conditions.push_back(ReadCondition(r, c, ca)); });
  if (t.conditions.empty() && !t.exitTime) r.Fail(at, "needs conditions or an exit time");
  return t;
}

AnimatorStateDef ReadState(Reader& r, const Json& j, const std::string& at) {
  AnimatorStateDef s;
  if (!r.Object(j, at, {"name", "clip", "speed", "transitions", "onEnter", "onExit"})) return s;
  r.String(j, "name", at, s.name, true);
  r.String(j, "clip", at, s.clip, true);
  r.Number(j, "speed", at, s.speed);
  r.Array(j, "transitions", at,
          [&](const Json& t, const std::string& ta) { s.transitions.push_back(ReadTransition(r, t, ta)); });
  r.Strings(j, "onEnter", at, s.enterMessages);
  r.Strings(j, "onExit", at, s.exitMessages);
  return s;
}

}  // namespace

AnimatorControllerResult ParseAnimatorController(std::string_view text, std::string_view source) {
  std::vector<std::string> errors;
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return {nullptr, {Str(source, ": not valid JSON")}};
  Reader r(source, errors);
  AnimatorControllerDef def;
  if (r.Object(doc, "", {"name", "defaultState", "parameters", "clips", "states", "anyState"})) {
    def.name = std::string(source);
    r.String(doc, "name", "", def.name, false);
    r.String(doc, "defaultState", "", def.defaultState, false);
    r.Array(doc, "parameters", "",
            [&](const Json& j, const std::string& at) { def.parameters.push_back(ReadParameter(r, j, at)); });
    r.Array(doc, "clips", "",
            [&](const Json& j, const std::string& at) { def.clips.push_back(ReadClip(r, j, at)); });
    r.Array(doc, "states", "",
            [&](const Json& j, const std::string& at) { def.states.push_back(ReadState(r, j, at)); });
    r.Array(doc, "anyState", "", [&](const Json& j, const std::string& at) {
      def.anyStateTransitions.push_back(ReadTransition(r, j, at));
    });
  }
  if (!errors.empty()) return {nullptr, std::move(errors)};
  return AnimatorController::Build(std::move(def), source);
}

AnimatorControllerResult LoadAnimatorController(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, {Str(path, ": cannot be read")}};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseAnimatorController(text.str(), path);
}

}  // namespace engine
