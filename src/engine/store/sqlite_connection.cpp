#include "engine/store/sqlite_connection.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

using Outcome = SqliteConnection::Outcome;
using OpenResult = SqliteConnection::OpenResult;
using Value = SettingsValues::Value;

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kTextType = "text";

// The store's statements are valid on any file it made, so an SQL error while opening comes from the
// file's own header or schema ("unsupported file format", tables of another shape) and is damage like
// corruption; busy, locked, I/O, permission and memory failures are the machine's and leave the file be.
OpenResult Failure(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  const Outcome outcome = damaged ? Outcome::Damaged : Outcome::Failed;
  return {nullptr, outcome, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// Runs one statement to its end, handing each result row to onRow.
OpenResult Run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
    return Failure(db, code);
  }
  while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    if (onRow) onRow(statement);
  OpenResult result = code == SQLITE_DONE ? OpenResult{} : Failure(db, code);
  sqlite3_finalize(statement);
  return result;
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

// SQLITE_STATIC: every statement is stepped and reset before the bound text goes away.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL, and an empty view may have one.
  sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

// The value a row holds when its type and storage class agree.
std::optional<Value> ReadValue(sqlite3_stmt* row) {
  const std::string_view type = ColumnText(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == kIntType && storage == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(value);
  }
  if (type == kFloatType && storage == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
  // SQLite keeps a NaN as NULL.
  if (type == kFloatType && storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  if (type == kTextType && storage == SQLITE_TEXT) return std::string(ColumnText(row, 2));
  return std::nullopt;
}

// A settings table made by this store, or none yet; anything else means the file is not ours to trust.
OpenResult CheckTableShape(sqlite3* db) {
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  OpenResult result = Run(db, "PRAGMA table_info(settings)", [&](sqlite3_stmt* row) {
    columns.emplace_back(ColumnText(row, 1));
    if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(row, 5) == 1;
  });
  if (result.outcome != Outcome::Ok || columns.empty()) return result;
  if (columns != std::vector<std::string>{"key", "type", "value"} || !keyIsPrimary)
    return {nullptr, Outcome::Damaged, "the settings table has the wrong columns"};
  return {};
}

OpenResult CheckIntegrity(sqlite3* db) {
  std::string verdict;
  OpenResult result = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    if (verdict.empty()) verdict = ColumnText(row, 0);
  });
  // The verdict spans lines ("*** in database main ***", then one per problem); the log gets one.
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  if (result.outcome == Outcome::Ok && verdict != "ok") return {nullptr, Outcome::Damaged, verdict};
  return result;
}

// A file this process may write that SQLite opened for reading only: its header names a format
// version SQLite can read but not write. Known after the first read of the file.
OpenResult CheckWritable(sqlite3* db, const std::filesystem::path& file) {
  if (sqlite3_db_readonly(db, "main") == 1 && access(file.c_str(), W_OK) == 0)
    return {nullptr, Outcome::Damaged, "its header lets SQLite read it but not write it"};
  return {};
}

// Reads every settings row into values; rows whose type and value do not match are counted, not read.
OpenResult ReadRows(sqlite3* db, SettingsValues& values, int& ignoredRows) {
  return Run(db, "SELECT key, type, value FROM settings", [&](sqlite3_stmt* row) {
    std::optional<Value> value = ReadValue(row);
    if (value && sqlite3_column_type(row, 0) == SQLITE_TEXT)
      values.Set(ColumnText(row, 0), std::move(*value));
    else
      ++ignoredRows;
  });
}

void KeepWriteAheadLogOnClose(sqlite3* db, bool keep) {
  int flag = keep ? 1 : 0;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

}  // namespace

OpenResult SqliteConnection::Open(const std::filesystem::path& file, SettingsValues& values) {
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection());
  const int code = sqlite3_open_v2(file.c_str(), &connection->db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) return Failure(connection->db_, code);
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(connection->db_, 2000);
  // Until the file has been read whole nothing is committed and closing keeps the -wal file, so a
  // damaged file is moved aside as it was found.
  KeepWriteAheadLogOnClose(connection->db_, true);
  OpenResult result = CheckIntegrity(connection->db_);
  if (result.outcome == Outcome::Ok) result = CheckTableShape(connection->db_);
  if (result.outcome == Outcome::Ok) result = CheckWritable(connection->db_, file);
  int ignoredRows = 0;
  if (result.outcome == Outcome::Ok) result = connection->ReadAll(values, ignoredRows);
  if (result.outcome == Outcome::Ok) result = connection->UseWriteAheadLog();
  if (result.outcome == Outcome::Ok) result.connection = std::move(connection);
  result.ignoredRows = ignoredRows;
  return result;
}

OpenResult SqliteConnection::ReadOnly(const std::filesystem::path& file, SettingsValues& values) {
  // immutable: no lock or shared-memory file is made beside it, which a read-only folder refuses.
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') uri += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
    else uri += c;
  }
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  OpenResult result = code == SQLITE_OK ? CheckIntegrity(db) : Failure(db, code);
  if (result.outcome == Outcome::Ok) result = CheckTableShape(db);
  int ignoredRows = 0;
  if (result.outcome == Outcome::Ok) result = ReadRows(db, values, ignoredRows);
  result.ignoredRows = ignoredRows;
  sqlite3_close_v2(db);
  return result;
}

OpenResult SqliteConnection::ReadAll(SettingsValues& values, int& ignoredRows) {
  OpenResult result = Run(db_, "BEGIN");
  if (result.outcome == Outcome::Ok)
    result = Run(db_,
                 "CREATE TABLE IF NOT EXISTS settings ("
                 "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID");
  if (result.outcome == Outcome::Ok)
    result = Run(
        db_,
        "CREATE TABLE IF NOT EXISTS analytics_outbox ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, recorded TEXT NOT NULL, delivered TEXT)");
  if (result.outcome == Outcome::Ok) result = PrepareStatements();
  if (result.outcome == Outcome::Ok) result = ReadRows(db_, values, ignoredRows);
  if (result.outcome == Outcome::Ok) result = Run(db_, "COMMIT");
  if (!sqlite3_get_autocommit(db_)) Run(db_, "ROLLBACK");
  return result;
}

OpenResult SqliteConnection::UseWriteAheadLog() {
  KeepWriteAheadLogOnClose(db_, false);
  OpenResult result = Run(db_, "PRAGMA journal_mode = WAL");
  // In WAL mode NORMAL keeps every commit if the process dies, with no disk sync per write.
  if (result.outcome == Outcome::Ok) result = Run(db_, "PRAGMA synchronous = NORMAL");
  return result;
}

OpenResult SqliteConnection::PrepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&upsert_,
       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM settings"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&insertEvent_, "INSERT INTO analytics_outbox (name, recorded) VALUES (?1, ?2)"},
      {&pendingEvents_,
       "SELECT id, name, recorded FROM analytics_outbox WHERE delivered IS NULL ORDER BY id"},
      {&markDelivered_, "UPDATE analytics_outbox SET delivered = ?2 WHERE id = ?1 AND delivered IS NULL"},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement->reset(prepared);
    if (code != SQLITE_OK) return Failure(db_, code);
  }
  return {};
}

SqliteConnection::~SqliteConnection() {
  for (Statement* statement : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &insertEvent_,
                               &pendingEvents_, &markDelivered_})
    statement->reset();
  sqlite3_close(db_);
}

void SqliteConnection::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

bool SqliteConnection::Upsert(std::string_view key, const Value& value) {
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    BindText(statement, 2, kIntType);
    sqlite3_bind_int(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    BindText(statement, 2, kFloatType);
    sqlite3_bind_double(statement, 3, static_cast<double>(*real));
  } else {
    BindText(statement, 2, kTextType);
    BindText(statement, 3, std::get<std::string>(value));
  }
  return Execute(statement);
}

bool SqliteConnection::Delete(std::string_view key) {
  BindText(delete_.get(), 1, key);
  return Execute(delete_.get());
}

bool SqliteConnection::DeleteAll() { return Execute(deleteAll_.get()); }

bool SqliteConnection::RecordEvent(std::string_view name, std::string_view recordedAt) {
  if (!Execute(begin_.get())) return false;
  BindText(insertEvent_.get(), 1, name);
  BindText(insertEvent_.get(), 2, recordedAt);
  if (Upsert(name, 1) && Execute(insertEvent_.get()) && Execute(commit_.get())) return true;
  Rollback();
  return false;
}

bool SqliteConnection::UpsertAll(const SettingsValues::Map& entries) {
  if (!Execute(begin_.get())) return false;
  for (const auto& [key, value] : entries)
    if (!Upsert(key, value)) {
      Rollback();
      return false;
    }
  if (Execute(commit_.get())) return true;
  Rollback();
  return false;
}

bool SqliteConnection::Rollback() {
  // The transaction may already be gone: SQLite rolls back by itself after some errors.
  if (sqlite3_get_autocommit(db_)) return true;
  const std::string cause = lastError_;
  const bool rolledBack = Execute(rollback_.get());
  lastError_ = cause;
  return rolledBack;
}

bool SqliteConnection::ReadPendingEvents(std::vector<AnalyticsEvent>& events) {
  sqlite3_stmt* statement = pendingEvents_.get();
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    events.push_back({sqlite3_column_int64(statement, 0), std::string(ColumnText(statement, 1)),
                      std::string(ColumnText(statement, 2))});
  if (code != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

bool SqliteConnection::MarkEventDelivered(int64_t id, std::string_view deliveredAt, bool& changed) {
  sqlite3_bind_int64(markDelivered_.get(), 1, id);
  BindText(markDelivered_.get(), 2, deliveredAt);
  const bool done = Execute(markDelivered_.get());
  changed = done && sqlite3_changes(db_) > 0;
  return done;
}

bool SqliteConnection::Checkpoint() {
  if (!uncheckpointedWrites_) return true;
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  uncheckpointedWrites_ = false;
  return true;
}

bool SqliteConnection::Execute(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  uncheckpointedWrites_ = uncheckpointedWrites_ || code == SQLITE_DONE;
  return code == SQLITE_DONE;
}

}  // namespace engine
