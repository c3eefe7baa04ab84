#pragma once

#include "engine/store/memory_analytics_outbox.h"
#include "engine/store/settings_store.h"
#include "engine/store/settings_values.h"

namespace engine {

// Settings kept in memory only, for tests; remembers what was last saved so a crash can be modelled.
// Outbox flags count as saved the moment they are set.
class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  MemorySettingsStore(const MemorySettingsStore&) = delete;
  MemorySettingsStore& operator=(const MemorySettingsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetTogether(const SettingsValues::Map& entries) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  AnalyticsOutbox& outbox() override { return outbox_; }

  // Drops every write made since the last Save(), as a store that keeps only saved writes would.
  void SimulateCrash();

 private:
  SettingsValues values_;
  SettingsValues saved_;
  MemoryAnalyticsOutbox outbox_{values_, &saved_};
};

}  // namespace engine
