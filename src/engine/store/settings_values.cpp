#include "engine/store/settings_values.h"

namespace engine {

const SettingsValues::Value& SettingsValues::Set(std::string_view key, Value value) {
  // Looked up first so that overwriting a key does not build a new key string.
  const auto it = values_.find(key);
  if (it != values_.end()) return it->second = std::move(value);
  return values_.emplace(std::string(key), std::move(value)).first->second;
}

void SettingsValues::Erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace engine
