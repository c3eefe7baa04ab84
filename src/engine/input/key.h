#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A keyboard key, named by the label it carries on a US layout.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Space, Escape, Enter, Tab, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Insert, Delete, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, Backquote,
  Count,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as written in input scripts ("A", "Digit9", "Space", "F1"); "" for None.
std::string_view KeyName(Key key);
// The key with the given name, ignoring case; nothing for an unknown name.
std::optional<Key> ParseKey(std::string_view name);

}  // namespace engine
