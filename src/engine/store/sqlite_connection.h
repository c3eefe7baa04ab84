#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/analytics_outbox.h"
#include "engine/store/settings_values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open settings database: its checks, its settings and analytics outbox tables and the prepared
// statements that use them.
class SqliteConnection {
 public:
  enum class Outcome { Ok, Damaged, Failed };
  struct OpenResult {
    std::unique_ptr<SqliteConnection> connection;  // null unless outcome is Ok
    Outcome outcome = Outcome::Ok;
    std::string reason;
    int ignoredRows = 0;  // rows whose type and value do not match
  };

  // Opens or creates the file in WAL mode, checks it and its settings table, and reads every row into values.
  static OpenResult Open(const std::filesystem::path& file, SettingsValues& values);
  // Reads every row of an existing file that cannot be written into values, without changing the file;
  // the result holds no connection. Damaged when the file's check fails.
  static OpenResult ReadOnly(const std::filesystem::path& file, SettingsValues& values);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Each write commits its own transaction; false when it failed, with the reason in lastError().
  bool Upsert(std::string_view key, const SettingsValues::Value& value);
  // Every entry in one transaction; none is written when one fails.
  bool UpsertAll(const SettingsValues::Map& entries);
  bool Delete(std::string_view key);
  bool DeleteAll();
  // In one transaction: the integer 1 under the key name and an outbox row for name recorded at recordedAt.
  bool RecordEvent(std::string_view name, std::string_view recordedAt);
  // Appends the undelivered outbox rows to events, oldest first.
  bool ReadPendingEvents(std::vector<AnalyticsEvent>& events);
  // Marks the row delivered at deliveredAt; changed tells whether an undelivered row had that id.
  bool MarkEventDelivered(int64_t id, std::string_view deliveredAt, bool& changed);
  // Syncs the committed writes into the database file; nothing to do when none were made since the last one.
  bool Checkpoint();

  const std::string& lastError() const { return lastError_; }

 private:
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqliteConnection() = default;
  // In one transaction: creates the tables a new file lacks, prepares the statements and reads every
  // row into values, counting in ignoredRows those it cannot read. Rolled back when any of it fails,
  // so the file stays as it was.
  OpenResult ReadAll(SettingsValues& values, int& ignoredRows);
  // Switches the file to WAL mode, once it has been read whole.
  OpenResult UseWriteAheadLog();
  OpenResult PrepareStatements();
  bool Execute(sqlite3_stmt* statement);
  bool Rollback();

  sqlite3* db_ = nullptr;
  Statement upsert_;
  Statement delete_;
  Statement deleteAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement insertEvent_;
  Statement pendingEvents_;
  Statement markDelivered_;
  std::string lastError_;
  bool uncheckpointedWrites_ = false;
};

}  // namespace engine
