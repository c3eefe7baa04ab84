/*
 * Serves reads and writes from the live values, while a second copy stands for what would survive
 * a restart. Save copies live to saved and SimulateCrash copies it back. The outbox refers to both
 * copies, so they are assigned in place and not replaced.
 */
#include "engine/store/memory_settings_store.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetOr(key, defaultValue);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetOr(key, defaultValue);
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  // The fallback's type selects the type looked up, so it has to be a std::string.
  return values_.GetOr(key, std::string(defaultValue));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.Contains(key); }

void MemorySettingsStore::SetInt(std::string_view key, int value) { values_.Set(key, value); }

void MemorySettingsStore::SetFloat(std::string_view key, float value) { values_.Set(key, value); }

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, std::string(value));
}

void MemorySettingsStore::SetTogether(const SettingsValues::Map& entries) {
  for (const auto& [key, value] : entries) values_.Set(key, value);
}

void MemorySettingsStore::DeleteKey(std::string_view key) { values_.Erase(key); }

// Clears outbox flags too, so their events can be recorded again; the saved copy keeps its keys
// until Save.
void MemorySettingsStore::DeleteAll() { values_.Clear(); }

void MemorySettingsStore::Save() { saved_ = values_; }

void MemorySettingsStore::SimulateCrash() { values_ = saved_; }

}  // namespace engine
