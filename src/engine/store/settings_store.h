#pragma once

#include <string>
#include <string_view>

#include "engine/store/analytics_outbox.h"
#include "engine/store/settings_values.h"

namespace engine {

// A key-value settings store holding integers, floats and texts under text keys.
// Reading a missing key, or a key holding another type, gives the default.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Writes every entry at once: a crash keeps all of them or none.
  virtual void SetTogether(const SettingsValues::Map& entries) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Removes every key.
  virtual void DeleteAll() = 0;
  // Makes every write so far survive a restart.
  virtual void Save() = 0;

  // The analytics outbox kept with these settings, whose flags are keys of this store.
  virtual AnalyticsOutbox& outbox() = 0;
};

}  // namespace engine
