/*
 * Answers reads from values_ and sends each change on to connection_ when there is one. Open lets
 * Connect settle whether a connection exists, and only then creates the outbox that fits the
 * result. Setters and deletes change values_ first, so a later read sees the change even when the
 * file refuses it. Their results go through CheckWrite, whose two flags feed back: writesFailing_
 * quiets repeated errors, while anyWriteFailed_ makes Set stop skipping values it would otherwise
 * take as stored.
 */
#include "engine/store/sqlite_settings_store.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/store/memory_analytics_outbox.h"
#include "engine/store/sqlite_analytics_outbox.h"
#include "engine/store/sqlite_connection.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// "2026-12-26T10:15:00Z" without its separators, so it is safe in a file name.
std::string CompactUtcStamp() {
  std::string stamp = FormatUtcDateTime(std::chrono::system_clock::now());
  std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
  return stamp;
}

// Moves file and its SQLite companions to "<file>.damaged-<UTC time>"; the new path, or nullopt and why.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const std::string base = ".damaged-" + CompactUtcStamp();
  fs::path target = WithSuffix(file, base);
  std::error_code code;
  // symlink_status does not follow links, so a dangling link also counts as taken and is not
  // replaced by the rename. Two moves within the same second get the plain stamp and then "-2".
  for (int copy = 2; fs::exists(fs::symlink_status(target, code)); ++copy)
    target = WithSuffix(file, base + "-" + std::to_string(copy));
  // Success clears code, so the "not found" that the search above leaves in it is not taken for a
  // failed move.
  fs::rename(file, target, code);
  if (code) {
    error = code.message();
    return std::nullopt;
  }
  // SQLite looks for these files under the database's own name plus the suffix, so they take the
  // new name too and still belong to the moved file.
  for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
    const fs::path from = WithSuffix(file, companion);
    if (!fs::exists(fs::symlink_status(from, code))) continue;
    fs::rename(from, WithSuffix(target, companion), code);
    // Left beside the fresh file, an old journal would be replayed into it.
    if (code) fs::remove(from, code);
  }
  return target;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& file) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file));
  store->Connect();
  if (store->connection_)
    store->outbox_ =
        std::make_unique<SqliteAnalyticsOutbox>(*store->connection_, store->values_, file.string());
  else
    store->outbox_ = std::make_unique<MemoryAnalyticsOutbox>(store->values_, nullptr);
  return store;
}

SqliteSettingsStore::SqliteSettingsStore(fs::path file) : file_(std::move(file)) {}

// Defined here because the header only forward declares SqliteConnection, and unique_ptr needs the
// full type to delete it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

// connection_ is set only near the end, after a writable open; every earlier return leaves it
// null, which is the memory-only state that persistent() reports.
void SqliteSettingsStore::Connect() {
  const std::string name = file_.string();
  const std::string inMemory = "; settings are kept in memory for this run";
  std::error_code code;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), code);
  if (code)
    return Log::Error(
        Str("cannot create the folder of settings file ", name, " (", code.message(), ")", inMemory));

  // SQLite opens a zero-byte file as a new database, so without this warning an emptied file would
  // look like a normal first start.
  if (fs::is_regular_file(file_, code) && fs::file_size(file_, code) == 0)
    Log::Warning(Str("settings file ", name, " is empty; starting with default settings"));
  SqliteConnection::OpenResult result = SqliteConnection::Open(file_, values_);
  if (result.outcome == SqliteConnection::Outcome::Damaged) {
    values_.Clear();
    std::string error;
    const std::optional<fs::path> aside = MoveAside(file_, error);
    if (!aside)
      return Log::Error(Str("settings file ", name, " is damaged (", result.reason,
                            ") and cannot be moved aside (", error, ")", inMemory));
    const std::string damaged =
        Str("settings file ", name, " is damaged (", result.reason, "); moved it to ", aside->string());
    result = SqliteConnection::Open(file_, values_);
    if (result.outcome != SqliteConnection::Outcome::Ok)
      return Log::Error(
          Str(damaged, ", but a new file cannot be opened either (", result.reason, ")", inMemory));
    Log::Warning(Str(damaged, " and started with default settings"));
  }
  // A damaged file has either been replaced or ended the method by now, so this handles a failed
  // open of a file that exists. Its values are loaded without a connection: reads work and later
  // changes stay in memory.
  if (result.outcome != SqliteConnection::Outcome::Ok && fs::is_regular_file(file_, code)) {
    values_.Clear();
    const SqliteConnection::OpenResult readable = SqliteConnection::ReadOnly(file_, values_);
    if (readable.outcome == SqliteConnection::Outcome::Ok)
      return Log::Warning(Str("settings file ", name, " cannot be written (", result.reason,
                              "); the saved progress is read and kept in memory, and changes will not be saved"));
  }
  if (result.outcome != SqliteConnection::Outcome::Ok) {
    values_.Clear();
    return Log::Error(Str("cannot open settings file ", name, " (", result.reason, ")", inMemory));
  }
  connection_ = std::move(result.connection);
  if (result.ignoredRows > 0)
    Log::Warning(Str("settings file ", name, ": ignored ", result.ignoredRows, " unreadable entries"));
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetOr(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetOr(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetOr(key, std::string(defaultValue));
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return values_.Contains(key); }

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void SqliteSettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void SqliteSettingsStore::Set(std::string_view key, SettingsValues::Value value) {
  // The file already holds an unchanged value, unless some write of this run failed.
  const auto known = values_.entries().find(key);
  if (known != values_.entries().end() && known->second == value && !anyWriteFailed_) return;
  // value is moved from here, so the write uses the entry now held in values_.
  const SettingsValues::Value& stored = values_.Set(key, std::move(value));
  if (connection_) CheckWrite(connection_->Upsert(key, stored), "write", key);
}

// Memory takes every entry even when the transaction fails and the file takes none. A failure is
// logged under the first key only.
void SqliteSettingsStore::SetTogether(const SettingsValues::Map& entries) {
  for (const auto& [key, value] : entries) values_.Set(key, value);
  if (connection_) CheckWrite(connection_->UpsertAll(entries), "write together", entries.empty() ? "" : entries.begin()->first);
}

// The delete is sent even when memory lacks the key, which also reaches a row left in the file by
// an earlier failed delete.
void SqliteSettingsStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
  if (connection_) CheckWrite(connection_->Delete(key), "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
  values_.Clear();
  if (connection_) CheckWrite(connection_->DeleteAll(), "delete every key", std::nullopt);
}

void SqliteSettingsStore::Save() {
  if (connection_ && !connection_->Checkpoint())
    Log::Error(
        Str("settings file ", file_.string(), ": cannot sync to disk (", connection_->lastError(), ")"));
}

// Results of fail, fail, success, fail log the first and the fourth, since a success ends the
// streak; anyWriteFailed_ stays true from the first one on. Callers check connection_ beforehand,
// because a logged failure reads lastError() through it.
void SqliteSettingsStore::CheckWrite(bool written, std::string_view action,
                                     std::optional<std::string_view> key) {
  if (!written && !writesFailing_)
    Log::Error(Str("settings file ", file_.string(), ": cannot ", action, key ? Str(" \"", *key, "\"") : "",
                   " (", connection_->lastError(), "); settings are kept in memory for this run"));
  writesFailing_ = !written;
  anyWriteFailed_ = anyWriteFailed_ || !written;
}

}  // namespace engine
