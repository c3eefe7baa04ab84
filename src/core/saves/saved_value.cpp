/*
 * Reads and writes single values through the settings store. No value is cached here: each Get and
 * Set asks for its key again and goes to the store, so a key built by a function can change
 * between calls. Setters write first and then call Commit, which saves the store only for AtOnce.
 */
#include "core/saves/saved_value.h"

#include <algorithm>
#include <limits>

#include "engine/store/settings.h"

namespace {
void Commit(SaveMode mode) {
  if (mode == SaveMode::AtOnce) engine::Settings().Save();
}
}  // namespace

int SavedInt::SaturatingAdd(int a, long long b) {
  constexpr long long kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Adding in long long keeps an int-sized delta from wrapping before the clamp: 2147483647 + 1
  // comes back as 2147483647.
  return static_cast<int>(std::clamp(static_cast<long long>(a) + b, kMin, kMax));
}

int SavedInt::Get() const { return engine::Settings().GetInt(key_.Get(), default_); }
void SavedInt::Set(int value) const {
  engine::Settings().SetInt(key_.Get(), value);
  Commit(mode_);
}

float SavedFloat::Get() const { return engine::Settings().GetFloat(key_.Get(), default_); }
void SavedFloat::Set(float value) const {
  engine::Settings().SetFloat(key_.Get(), value);
  Commit(mode_);
}

std::string SavedString::Get() const { return engine::Settings().GetString(key_.Get(), default_); }
void SavedString::Set(std::string_view value) const {
  engine::Settings().SetString(key_.Get(), value);
  Commit(mode_);
}

bool ReadSavedBool(std::string_view key, bool defaultValue) {
  return engine::Settings().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void WriteSavedBool(std::string_view key, bool value, SaveMode mode) {
  engine::Settings().SetInt(key, value ? 1 : 0);
  Commit(mode);
}

bool SavedBool::Get() const { return ReadSavedBool(key_.Get(), default_); }
void SavedBool::Set(bool value) const {
  // A fixed mode replaces the argument before the write, so assigning true to an AlwaysFalse flag
  // stores 0.
  if (writes_ == Writes::AlwaysFalse) value = false;
  if (writes_ == Writes::AlwaysTrue) value = true;
  WriteSavedBool(key_.Get(), value, mode_);
}

ELevelType SavedLevelType::Get() const { return LevelTypeFromStored(engine::Settings().GetInt(key_.Get(), 0)); }
void SavedLevelType::Set(ELevelType value) const {
  engine::Settings().SetInt(key_.Get(), static_cast<int>(value));
  Commit(SaveMode::AtOnce);
}
