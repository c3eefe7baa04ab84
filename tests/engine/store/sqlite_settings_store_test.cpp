/*
 * Checks what SqliteSettingsStore leaves on disk and how it opens files in a bad state. Most tests
 * close one store and open another on the same path, so that values must come from the file.
 * Between the two, helpers change the file through their own SQLite connection or by writing raw
 * bytes. Opening is expected to give a usable store in each case: a damaged file is moved aside
 * and replaced, while a folder that cannot be written leaves a store that is not persistent and
 * works in memory. LogCapture is created before the store is opened, to count what opening
 * reports.
 */
#include "engine/store/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  // The "save" folder does not exist at first. Opening a store creates it, so a test that writes
  // the file beforehand has to create the folder itself.
  fs::path file() const { return folder_.path() / "save" / "settings.db"; }
  std::unique_ptr<SqliteSettingsStore> Open() { return SqliteSettingsStore::Open(file()); }
  // Files of the folder whose names contain part.
  std::vector<fs::path> FilesNamed(std::string_view part) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file().parent_path()))
      if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
    return found;
  }

  testing_support::TempFolder folder_;
};

// Runs SQL on the file outside the store, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite allocates the message, so it is released with sqlite3_free, which accepts null when
  // there was no error.
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

int QueryInt(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // A query that fails or returns no row gives -1. Callers that need a page number or a size can
  // reject that, as OverwritePage does.
  const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Fills one page of the database file with bytes that are no valid page.
void OverwritePage(const fs::path& file, int page) {
  const int pageSize = QueryInt(file, "PRAGMA page_size");
  // Page 1 carries the database header and is refused here, as is the -1 of a failed query.
  ASSERT_GT(page, 1);
  ASSERT_GT(pageSize, 0);
  // Opening with both in and out keeps the existing bytes; out alone would cut the file to
  // nothing.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // Pages are numbered from 1, so with 4096-byte pages page 3 starts at 2 * 4096 = 8192.
  out.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
  out << std::string(static_cast<std::size_t>(pageSize), '\xff');
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
  std::ofstream out(file, std::ios::binary | std::ios::out | mode);
  out << bytes;
}

TEST_F(SqliteSettingsStoreTest, ReopeningKeepsEveryWriteWithoutSave) {
  {
    // The store is destroyed at the end of this block, so the one opened next has only the file to
    // read from. Save is left out on purpose: each write must reach the file by itself.
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    store->SetInt("coins", 250);
    store->SetFloat("volume", 0.7f);
    // SQLite stores a NaN bound as a number as NULL, so this value needs care to come back. It is
    // read with the default 1.0f, which a lost entry would return.
    store->SetFloat("unset ratio", std::nanf(""));
    store->SetString("hero", "Rex");
    store->SetInt("gems", 1);
    store->SetString("gems", "replaced by text");
    store->SetInt("deleted", 9);
    store->DeleteKey("deleted");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetFloat("volume"), 0.7f);
  EXPECT_TRUE(std::isnan(store->GetFloat("unset ratio", 1.0f)));
  EXPECT_EQ(store->GetString("hero"), "Rex");
  EXPECT_EQ(store->GetInt("gems", -1), -1);
  EXPECT_EQ(store->GetString("gems"), "replaced by text");
  EXPECT_FALSE(store->HasKey("deleted"));
}

TEST_F(SqliteSettingsStoreTest, AnUnchangedValueIsNotWrittenAgain) {
  auto store = Open();
  store->SetInt("launches", 3);
  store->SetInt("coins", 5);
  // The file is changed behind the store's back: only a real write would put the store's values back.
  RunSql(file(), "UPDATE settings SET value = 9");
  // The store still holds 3 while the file now says 9. Setting 3 is no change for the store, so
  // the 9 stays, whereas coins goes from 5 to 6 and overwrites its 9.
  store->SetInt("launches", 3);
  store->SetInt("coins", 6);
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("launches"), 9) << "setting the value it holds writes nothing";
  EXPECT_EQ(reopened->GetInt("coins"), 6);
}

TEST_F(SqliteSettingsStoreTest, WritesTogetherReachTheFile) {
  {
    auto store = Open();
    store->SetTogether({{"box time", std::string("2026-01-01T14:00:00Z")}, {"box asked", 1}});
  }
  auto store = Open();
  EXPECT_EQ(store->GetString("box time"), "2026-01-01T14:00:00Z");
  EXPECT_EQ(store->GetInt("box asked"), 1);
}

TEST_F(SqliteSettingsStoreTest, DeleteAllReachesTheFile) {
  {
    auto store = Open();
    store->SetInt("coins", 250);
    store->Save();
    store->DeleteAll();
    // Written after DeleteAll, so the file must show the two in order: coins gone, this key kept.
    store->SetInt("after", 1);
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST_F(SqliteSettingsStoreTest, KeysWithQuotesAndSemicolonsAreStoredAsData) {
  const std::vector<std::string> keys = {"it's", "say \"hi\"; then leave", "x'); DROP TABLE settings; --",
                                         "a key with  spaces", "%_*?\\"};
  {
    auto store = Open();
    store->SetString("ordinary", "kept");
    for (const auto& key : keys) store->SetString(key, key + " value");
    // This key was never stored. Pasted into a statement as text it could empty the table, and
    // "ordinary" would be lost.
    store->DeleteKey("x'); DELETE FROM settings; --");
  }
  auto store = Open();
  EXPECT_EQ(store->GetString("ordinary"), "kept");
  for (const auto& key : keys) EXPECT_EQ(store->GetString(key), key + " value") << key;
}

TEST_F(SqliteSettingsStoreTest, CreatesMissingFoldersAndUsesWriteAheadLogging) {
  auto store = SqliteSettingsStore::Open(folder_.path() / "a" / "b" / "settings.db");
  ASSERT_TRUE(store->persistent());
  store->SetInt("coins", 1);

  // A second connection reads the mode, which works because WAL is recorded in the database file
  // and not only in the connection that set it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / "a" / "b" / "settings.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

bool ReadInt(int fd, int& value) {
  // False at the end of the pipe as well as on an error, which is what ends the loops that drain
  // it.
  return read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

TEST_F(SqliteSettingsStoreTest, CommittedWritesSurviveTheProcessBeingKilled) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With the parent holding the only read end, a child left alone is stopped by its next write
    // to the pipe instead of looping forever.
    close(pipeFds[0]);
    auto store = Open();
    // _exit skips the destructors and exit handlers that the child inherited from the test
    // process.
    if (!store->persistent()) _exit(2);
    for (int value = 1;; ++value) {
      // The value is reported only after SetInt returns, so a number in the pipe stands for a
      // write that must already be in the file.
      store->SetInt("counter", value);
      if (write(pipeFds[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(1);
    }
  }
  // While the parent held a write end, the pipe would never reach its end and the draining loop
  // after the kill would hang.
  close(pipeFds[1]);
  int reported = 0, value = 0;
  while (reported < 300 && ReadInt(pipeFds[0], value)) reported = value;
  kill(child, SIGKILL);
  // Values already in the pipe were committed before the kill landed.
  while (ReadInt(pipeFds[0], value)) reported = value;
  close(pipeFds[0]);
  int status = 0;
  // Waiting until the child is gone also ensures that its database connection no longer exists
  // when the file is opened below.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
  ASSERT_GE(reported, 300);

  LogCapture log;
  auto store = Open();
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(log.lines().empty());
  // The writer may have committed one more value than it could report.
  EXPECT_GE(store->GetInt("counter"), reported);
  // If 511 was the last number to arrive, the counter is 511, or 512 when the kill fell between
  // SetInt(512) and its report.
  EXPECT_LE(store->GetInt("counter"), reported + 1);
}

TEST_F(SqliteSettingsStoreTest, EntriesOfUnknownShapeReadTheDefault) {
  // The temporary store creates the table and is closed at the end of the statement, before the
  // rows are added.
  Open()->SetInt("coins", 5);
  RunSql(file(),
         "INSERT INTO settings VALUES ('text as int', 'int', 'ten'), ('too big', 'int', 1099511627776),"
         "('no type', 'bool', 1), ('null text', 'text', NULL)");
  LogCapture log;
  auto store = Open();
  // Bad rows do not condemn the file: the valid entry beside them is still read.
  EXPECT_EQ(store->GetInt("coins"), 5);
  // The rows hold text under 'int', 2^40, which does not fit an int, a type the store does not
  // write, and a text that is NULL. Each counts as missing, and a single message gives their
  // number.
  for (const char* key : {"text as int", "too big", "no type", "null text"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt(key, -1), -1) << key;
  }
  EXPECT_EQ(log.Count("ignored 4"), 1);
}

TEST_F(SqliteSettingsStoreTest, AnEmptyFileIsSaidOnceAndStartsOnDefaults) {
  fs::create_directories(file().parent_path());
  // SQLite takes a file of zero bytes for a new database without complaint, so the warning has to
  // come from the store itself.
  WriteFile(file(), "");
  {
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->persistent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("is empty"), std::string::npos) << log.lines()[0].text;
    store->SetInt("coins", 4);
  }
  LogCapture log;
  EXPECT_EQ(Open()->GetInt("coins"), 4);
  // The write above gave the file contents, so the next opening has nothing to report.
  EXPECT_TRUE(log.lines().empty());
}

// Makes folder read-only for this process: by its mode for a plain user, or for root (whom modes do not
// stop) by a read-only bind mount in a mount namespace of its own. False when neither can be done.
bool MakeReadOnly(const fs::path& folder) {
  // Without write permission on the folder no file can be created in it, including the companions
  // SQLite needs for WAL.
  if (::geteuid() != 0) return ::chmod(folder.c_str(), 0555) == 0;
  // The order matters. The process first gets its own mount namespace, then all mounts are made
  // private so that nothing spreads back to the system. The folder is bound onto itself, and only
  // a remount can make that bind read-only, because the first bind call ignores the read-only
  // flag.
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST_F(SqliteSettingsStoreTest, AReadOnlyFolderKeepsTheSavedProgressInMemoryAndSaysSoOnce) {
  Open()->SetInt("coins", 77);
  // The folder is made read-only in a child process, so the mount and the mode stay with it.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // 64 means "cannot be tested here". It lies above 15, the sum of all four failure bits, so the
    // two cannot be confused.
    if (!MakeReadOnly(file().parent_path())) ::_exit(64);
    LogCapture log;
    auto store = Open();
    // Failures in the child do not reach the parent's test result, so each check sets one bit of
    // the exit status. A status of 6, for example, means 2 and 4: progress lost and the new value
    // not kept.
    int failed = 0;
    if (store->persistent()) failed |= 1;
    if (store->GetInt("coins") != 77) failed |= 2;
    store->SetInt("coins", 5);
    if (store->GetInt("coins") != 5) failed |= 4;
    if (log.lines().size() != 1 || log.lines()[0].level != LogLevel::Warning ||
        log.lines()[0].text.find("changes will not be saved") == std::string::npos)
      failed |= 8;
    ::_exit(failed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 64) GTEST_SKIP() << "no way to make a folder read-only here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: persistent, 2: progress lost, 4: not kept in memory, 8: not said once";
  ::chmod(file().parent_path().c_str(), 0755);
  // A chmod made in the child stays on the folder, so the mode is put back to 0755 before this
  // opening. The value must be 77, not the 5 that the child held in memory.
  EXPECT_EQ(Open()->GetInt("coins"), 77) << "the file itself is untouched";
}

TEST_F(SqliteSettingsStoreTest, UnusableFolderFallsBackToMemory) {
  // A plain file takes the folder's name, so the folder cannot be created, whichever user runs the
  // test.
  WriteFile(folder_.path() / "save", "a file where the folder should be");
  LogCapture log;
  auto store = Open();
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find(file().string()), std::string::npos) << log.lines()[0].text;

  store->SetInt("coins", 3);
  store->SetString("hero", "Rex");
  store->Save();
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(store->GetString("hero"), "Rex");
  // The fallback is reported at opening only; later writes and Save add no message.
  EXPECT_EQ(log.lines().size(), 1u);
}

// A way a settings file can be found damaged, made before the store opens it.
struct Damage {
  // Also used as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by argument type; without it a failing case would be shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSettingsFileTest : public SqliteSettingsStoreTest,
                                public ::testing::WithParamInterface<Damage> {};

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& file) {
       std::string garbage;
       while (garbage.size() < 8192) garbage += "this is not a database; ";
       WriteFile(file, garbage);
     }},
    {"TableOfTheWrongShape",
     [](const fs::path& file) {
       // The file is a valid database with a table of the expected name, but its columns differ.
       // The 99 must not turn up in the new store.
       RunSql(file,
              "CREATE TABLE settings (name TEXT, amount INTEGER); INSERT INTO settings VALUES ('coins', 99)");
     }},
    {"OverwrittenSettingsPage",
     [](const fs::path& file) {
       {
         // The block closes the store before the page is overwritten. Closing the last connection
         // normally copies the write-ahead log into the main file; a page still in the log would
         // be read in place of the damaged one.
         auto store = SqliteSettingsStore::Open(file);
         for (int i = 0; i < 300; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
       }
       OverwritePage(file, QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'settings'"));
     }},
    // The check's verdict on a bad cell spans lines; the log still gets one.
    {"CellPointerOutOfRange",
     [](const fs::path& file) {
       {
         auto store = SqliteSettingsStore::Open(file);
         // 300 values of 100 characters exceed 30000 bytes, so at SQLite's usual page size of 4096
         // the table takes several pages and the last one is a leaf.
         for (int i = 0; i < 300; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
       }
       const int pageSize = QueryInt(file, "PRAGMA page_size");
       const int last = QueryInt(file, "PRAGMA page_count");
       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
       // The last page is a leaf of the settings: its header is 8 bytes, the first cell pointer follows.
       out.seekp(static_cast<std::streamoff>(last - 1) * pageSize + 8);
       // The pointer becomes 5, an offset inside the page's own 8-byte header, where no cell can
       // start. The explicit length keeps the leading zero byte.
       out << std::string("\x00\x05", 2);
     }},
    // SQLite refuses the file outright ("unsupported file format"); the store cannot use it either.
    {"SchemaFormatNoSqliteKnows",
     [](const fs::path& file) {
       SqliteSettingsStore::Open(file)->SetInt("coins", 5);
       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
       // The header's schema format number, a 4-byte big-endian integer at offset 44, is 1 to 4.
       out.seekp(44);
       // Read as big-endian, these bytes are 65535.
       out << std::string("\x00\x00\xff\xff", 4);
     }},
    // SQLite would open it for reading only, and every write of the game would be lost.
    {"HeaderAllowsReadingOnly",
     [](const fs::path& file) {
       SqliteSettingsStore::Open(file)->SetInt("coins", 5);
       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
       // The header's write version, one byte at offset 18, is 1 or 2; SQLite only reads past that.
       out.seekp(18);
       out << '\x03';
     }},
    // Found only when the store's statements are prepared, after the checks.
    {"OutboxOfAnotherShape",
     [](const fs::path& file) {
       // The settings table has the right shape and a readable value here; only analytics_outbox
       // differs. The whole file is still given up, and coins reads its default.
       RunSql(
           file,
           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO settings VALUES ('coins', 'int', 99);"
           "CREATE TABLE analytics_outbox (id INTEGER PRIMARY KEY, name TEXT, recorded TEXT)");
     }},
    // Pages the store never reads are checked too: damage anywhere makes the whole file suspect.
    {"OverwrittenPageOfAnotherTable",
     [](const fs::path& file) {
       SqliteSettingsStore::Open(file)->SetInt("coins", 5);
       RunSql(file,
              "CREATE TABLE outbox (event TEXT);"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
              "INSERT INTO outbox SELECT printf('%0100d', i) FROM n");
       OverwritePage(file, QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'outbox'"));
     }},
};

TEST_P(DamagedSettingsFileTest, IsMovedAsideAndTheStoreStartsOnDefaults) {
  fs::create_directories(file().parent_path());
  GetParam().make(file());
  // Taken before the store opens the file, so that any change made while examining it would show
  // in the comparison.
  const std::string found = ReadFile(file());
  {
    LogCapture log;
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    const std::vector<fs::path> moved = FilesNamed(".damaged-");
    ASSERT_FALSE(moved.empty());
    // Companions carry the same name plus a suffix such as "-wal", and a name sorts before its own
    // extensions, so the smallest one is the database file.
    const fs::path aside = *std::min_element(moved.begin(), moved.end());
    EXPECT_EQ(aside.filename().string().rfind("settings.db.damaged-", 0), 0u) << aside;
    // Compared inside EXPECT_TRUE, so a mismatch does not print kilobytes of binary data.
    EXPECT_TRUE(ReadFile(aside) == found) << "the file is moved aside as it was found";

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find(file().string()), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(aside.string()), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos) << "one line: " << log.lines()[0].text;

    // Some of the damaged files held 99 or 5 under this key. Reading 7, the default, shows that
    // nothing was carried over.
    EXPECT_EQ(store->GetInt("coins", 7), 7);
    EXPECT_FALSE(store->HasKey("key 0"));
    store->SetInt("coins", 12);
  }
  LogCapture log;
  auto store = Open();
  // The replacement must be an ordinary file: the second opening finds no damage and reads the 12
  // written to it.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store->GetInt("coins"), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettingsFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SqliteSettingsStoreTest, DamagedFileCompanionsMoveWithIt) {
  fs::create_directories(file().parent_path());
  WriteFile(file(), std::string(4096, 'g'));
  // SQLite finds the log by name, the database path plus "-wal". Left behind, it would sit beside
  // the new database as if it belonged to it.
  WriteFile(fs::path(file()) += "-wal", std::string(4096, 'w'));
  LogCapture log;
  auto store = Open();

  const std::vector<fs::path> moved = FilesNamed(".damaged-");
  ASSERT_FALSE(moved.empty());
  const fs::path aside = *std::min_element(moved.begin(), moved.end());
  // The suffix follows the new name, so the moved pair still matches by SQLite's naming rule.
  EXPECT_EQ(ReadFile(fs::path(aside) += "-wal"), std::string(4096, 'w'));
  EXPECT_EQ(log.Count(aside.string()), 1);
}

}  // namespace
}  // namespace engine
