#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/store/settings_store.h"
#include "engine/store/settings_values.h"

namespace engine {

class SqliteConnection;

// Settings kept in one SQLite file. Every write is committed on its own before it returns, so it is kept
// even if the process dies without Save(); reads come from memory and never touch the file. One thread only.
class SqliteSettingsStore final : public SettingsStore {
 public:
  // Opens or creates the file and its folders. A damaged file is moved aside to
  // "<file>.damaged-<UTC time>" and the store starts empty; when no file can be used at all the store
  // keeps its values in memory for this run. Either case is logged once. Never returns null.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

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
  // Writes already outlive the process; this also syncs them into the file so they outlive a power loss.
  void Save() override;
  // Kept in the same file; in memory, like the settings, when the file cannot be used.
  AnalyticsOutbox& outbox() override { return *outbox_; }

  // False when the store fell back to memory and nothing reaches the file.
  bool persistent() const { return connection_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  explicit SqliteSettingsStore(std::filesystem::path file);
  void Connect();
  void Set(std::string_view key, SettingsValues::Value value);
  // Logs the first failure of a run of failed writes; the values stay in memory either way.
  void CheckWrite(bool written, std::string_view action, std::optional<std::string_view> key);

  std::filesystem::path file_;
  SettingsValues values_;
  std::unique_ptr<SqliteConnection> connection_;
  std::unique_ptr<AnalyticsOutbox> outbox_;
  bool writesFailing_ = false;
  bool anyWriteFailed_ = false;  // since the store opened: memory may hold values the file lacks
};

}  // namespace engine
