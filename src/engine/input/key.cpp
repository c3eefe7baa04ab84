/*
 * Converts keys to and from their names through a table indexed by enumerator value. A new key
 * needs its name at the same place in the table as in the enum, since the static_assert compares
 * only the counts.
 */
#include "engine/input/key.h"

#include <iterator>

#include "engine/input/name_match.h"

namespace engine {

namespace {
// clang-format off
constexpr std::string_view kNames[] = {
  "",
  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
  "T", "U", "V", "W", "X", "Y", "Z",
  "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
  "Up", "Down", "Left", "Right",
  "Space", "Escape", "Enter", "Tab", "Backspace",
  "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
  "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
  "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
  "Minus", "Equals", "Comma", "Period", "Slash", "Semicolon", "Quote", "LeftBracket", "RightBracket",
  "Backslash", "Backquote",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount, "every key has a name");
}  // namespace

std::string_view KeyName(Key key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : "";
}

std::optional<Key> ParseKey(std::string_view name) {
  // Starts at 1 to skip None, so a successful parse always yields a real key and callers need not
  // test for None.
  for (int i = 1; i < kKeyCount; ++i)
    if (NamesMatch(kNames[i], name)) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
