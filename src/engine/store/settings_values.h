#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed values under text keys: the state behind every SettingsStore's reads.
class SettingsValues {
 public:
  using Value = std::variant<int, float, std::string>;
  using Map = std::map<std::string, Value, std::less<>>;

  // The value under key when it holds a T, else fallback.
  template <class T>
  T GetOr(std::string_view key, T fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  bool Contains(std::string_view key) const { return values_.find(key) != values_.end(); }

  // Stores value under key; the stored copy.
  const Value& Set(std::string_view key, Value value);
  void Erase(std::string_view key);
  void Clear() { values_.clear(); }

  const Map& entries() const { return values_; }

 private:
  Map values_;
};

}  // namespace engine
