#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// The optional single argument of a call by method name (messages, delayed calls, animation events).
using MessageArg = std::any;

namespace detail {
template <class N>
std::optional<N> NumberFrom(const MessageArg& arg) {
  if (auto* i = std::any_cast<int>(&arg)) return static_cast<N>(*i);
  if (auto* f = std::any_cast<float>(&arg)) return static_cast<N>(*f);
  if (auto* d = std::any_cast<double>(&arg)) return static_cast<N>(*d);
  if (auto* b = std::any_cast<bool>(&arg)) return static_cast<N>(*b);
  return std::nullopt;
}
}  // namespace detail

// Reads arg as P: an empty argument gives P's default value, numbers convert between kinds,
// and C strings become std::string; anything else gives nullopt.
template <class P>
std::optional<P> ArgAs(const MessageArg& arg) {
  if (!arg.has_value()) {
    if constexpr (std::is_default_constructible_v<P>) return P{};
    return std::nullopt;
  }
  if (auto* exact = std::any_cast<P>(&arg)) return *exact;
  if constexpr (std::is_arithmetic_v<P>) return detail::NumberFrom<P>(arg);
  if constexpr (std::is_same_v<P, std::string>) {
    if (auto* cs = std::any_cast<const char*>(&arg)) return std::string(*cs);
  }
  return std::nullopt;
}

}  // namespace engine
