/*
 * Plays a list of timed actions as input, one frame per Poll. Actions come from the builder calls
 * or from script text, and both end in Add, which keeps the list sorted by frame. Poll walks the
 * list with next_, and entries before that index have been delivered. Load parses the whole text
 * before it adds anything.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

// Splits at spaces, tabs and carriage returns, so files with Windows line ends parse the same. The
// views point into line and are valid only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
std::optional<T> Number(std::string_view word) {
  T value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed: "12x" stops at the x and is rejected. A value too large for T
  // sets the error code.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  // from_chars accepts "inf" and "nan" for floating-point types, so those are turned away here.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<PointerPhase> ParsePhase(std::string_view word) {
  if (word == "down") return PointerPhase::Down;
  if (word == "move") return PointerPhase::Move;
  if (word == "up") return PointerPhase::Up;
  return std::nullopt;
}

// The event of one script line without its frame, or the reason it cannot be read.
std::optional<InputEvent> ParseAction(const std::vector<std::string_view>& w, std::string& why) {
  // Relies on the caller having checked for at least two words. Each branch tests its word count
  // before indexing further, and a known verb with the wrong count falls through to the last
  // branch.
  const std::string_view verb = w[1];
  if ((verb == "press" || verb == "release") && w.size() == 3) {
    if (auto key = ParseKey(w[2])) return InputEvent::KeyChange(*key, verb == "press");
    why = Str("unknown key \"", w[2], "\"");
  } else if (verb == "axis" && w.size() == 4) {
    if (auto v = Number<float>(w[3])) return InputEvent::AxisChange(std::string(w[2]), *v);
    why = "axis value is not a number";
  } else if (verb == "touch" && w.size() == 6) {
    auto id = Number<int>(w[2]);
    auto phase = ParsePhase(w[3]);
    auto x = Number<float>(w[4]), y = Number<float>(w[5]);
    if (id && *id >= 0 && phase && x && y) return InputEvent::PointerChange(*id, *phase, {*x, *y});
    why = "expected touch <id> down|move|up <x> <y>";
  } else if (verb == "pad" && w.size() == 4 && (w[2] == "press" || w[2] == "release")) {
    if (auto b = ParseGamepadButton(w[3])) return InputEvent::ButtonChange(*b, w[2] == "press");
    why = Str("unknown controller button \"", w[3], "\"");
  } else if (verb == "stick" && w.size() == 4) {
    auto x = Number<float>(w[2]), y = Number<float>(w[3]);
    if (x && y) return InputEvent::StickMove({*x, *y});
    why = "stick values are not numbers";
  } else {
    why = Str("unknown action \"", verb, "\" or wrong number of words");
  }
  return std::nullopt;
}

}  // namespace

ScriptedInput& ScriptedInput::Add(int64_t frame, InputEvent event) {
  // The search starts at next_, so an action for a past frame lands after the delivered ones and
  // goes out at the next Poll. upper_bound places equal frames after each other: adding frame 5 to
  // 5, 5, 8 gives 5, 5, new, 8.
  auto at = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), frame,
                             [](int64_t f, const Action& a) { return f < a.frame; });
  actions_.insert(at, Action{frame, std::move(event)});
  return *this;
}

ScriptedInput& ScriptedInput::Press(int64_t frame, Key key) {
  return Add(frame, InputEvent::KeyChange(key, true));
}
ScriptedInput& ScriptedInput::Release(int64_t frame, Key key) {
  return Add(frame, InputEvent::KeyChange(key, false));
}
ScriptedInput& ScriptedInput::SetAxis(int64_t frame, std::string name, float value) {
  return Add(frame, InputEvent::AxisChange(std::move(name), value));
}
ScriptedInput& ScriptedInput::Touch(int64_t frame, int id, PointerPhase phase, Vector2 position) {
  return Add(frame, InputEvent::PointerChange(id, phase, position));
}
ScriptedInput& ScriptedInput::PressButton(int64_t frame, GamepadButton button) {
  return Add(frame, InputEvent::ButtonChange(button, true));
}
ScriptedInput& ScriptedInput::ReleaseButton(int64_t frame, GamepadButton button) {
  return Add(frame, InputEvent::ButtonChange(button, false));
}
ScriptedInput& ScriptedInput::SetStick(int64_t frame, Vector2 stick) {
  return Add(frame, InputEvent::StickMove(stick));
}

bool ScriptedInput::Load(std::string_view text) {
  // Collected apart from actions_, so a bad line further down leaves the existing script
  // untouched.
  std::vector<Action> parsed;
  int lineNumber = 0;
  while (!text.empty()) {
    // Without a final newline find returns npos, which min turns into the text length. For "a\nb"
    // the first pass has end 1 and removes two characters; the second has end 1 again and removes
    // the one left.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    const auto words = Words(line);
    // Words yields no empty word, so front() is valid here. Blank and comment lines have already
    // been counted, which keeps the reported line number right.
    if (words.empty() || words[0].front() == '#') continue;
    const auto frame = Number<int64_t>(words[0]);
    // This reason stands for a bad frame number and for a line with nothing after it; ParseAction
    // replaces it with its own when it fails.
    std::string why = "the line must start with a frame number of 0 or more";
    std::optional<InputEvent> event;
    if (frame && *frame >= 0 && words.size() >= 2) event = ParseAction(words, why);
    if (!event) {
      Log::Error(Str("input script line ", lineNumber, ": ", why, ": ", line));
      return false;
    }
    parsed.push_back({*frame, std::move(*event)});
  }
  for (Action& a : parsed) Add(a.frame, std::move(a.event));
  return true;
}

bool ScriptedInput::LoadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(Str("input script ", path, " cannot be read"));
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Load(text.str());
}

// Compares with <= rather than ==, so late actions are delivered as well. frame_ advances even
// when nothing is due: the first call handles frame 0 and leaves frame_ at 1.
void ScriptedInput::Poll(std::vector<InputEvent>& out) {
  while (next_ < actions_.size() && actions_[next_].frame <= frame_) out.push_back(actions_[next_++].event);
  ++frame_;
}

}  // namespace engine
