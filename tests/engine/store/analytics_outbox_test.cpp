/*
 * Checks the analytics outbox, which keeps events until they are delivered and remembers for good
 * which ones were recorded. A set of typed tests runs the same contract against the memory store
 * and the SQLite store. Further tests cover what is special to one of them: a simulated crash for
 * memory, reopening and failed writes for the file. The link between the parts is the flag, an
 * integer setting named after the event; while it is set, the event cannot be recorded again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/memory_settings_store.h"
#include "engine/store/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : events) names.push_back(event.name);
  return names;
}

template <class Store>
class AnalyticsOutboxContractTest : public ::testing::Test {
 protected:
  AnalyticsOutboxContractTest() {
    // Decided at compile time, so each store type is built in its own way: the SQLite store
    // through Open with a path, the other by its default constructor.
    if constexpr (std::is_same_v<Store, SqliteSettingsStore>)
      store_ = SqliteSettingsStore::Open(folder_.path() / "settings.db");
    else
      store_ = std::make_unique<Store>();
  }
  SettingsStore& store() { return *store_; }
  AnalyticsOutbox& outbox() { return store_->outbox(); }

 private:
  // Declared before the store, since members are destroyed in reverse order: the store lets go of
  // its file before the folder goes.
  testing_support::TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
};

using Stores = ::testing::Types<MemorySettingsStore, SqliteSettingsStore>;
TYPED_TEST_SUITE(AnalyticsOutboxContractTest, Stores);

TYPED_TEST(AnalyticsOutboxContractTest, RecordsEachEventOnceAndSetsItsFlag) {
  // Holds a quote and SQL text. It has to be kept as plain data, both as an event name and as a
  // settings key.
  const std::string odd = "x'); DROP TABLE analytics_outbox; --";
  EXPECT_TRUE(this->outbox().RecordOnce("app_launch"));
  EXPECT_TRUE(this->outbox().RecordOnce(odd));
  EXPECT_FALSE(this->outbox().RecordOnce("app_launch"));
  EXPECT_FALSE(this->outbox().RecordOnce(odd));
  EXPECT_EQ(this->store().GetInt("app_launch"), 1);
  EXPECT_EQ(this->store().GetInt(odd), 1);
  const std::vector<AnalyticsEvent> pending = this->outbox().Pending();
  EXPECT_THAT(Names(pending), ElementsAre("app_launch", odd));
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_NE(pending[0].id, pending[1].id);
  // Compares the length alone, 20 characters, because the actual time differs from run to run.
  EXPECT_EQ(pending[0].recordedAt.size(), std::string("2026-01-01T00:00:00Z").size());
}

TYPED_TEST(AnalyticsOutboxContractTest, DeliveredEventsLeaveThePendingListAndStaySent) {
  this->outbox().RecordOnce("first");
  this->outbox().RecordOnce("second");
  const int64_t first = this->outbox().Pending().front().id;
  EXPECT_TRUE(this->outbox().MarkDelivered(first));
  EXPECT_FALSE(this->outbox().MarkDelivered(first));
  // An identifier that was never handed out is answered with false, like one that is already
  // delivered.
  EXPECT_FALSE(this->outbox().MarkDelivered(first + 1000));
  EXPECT_THAT(Names(this->outbox().Pending()), ElementsAre("second"));
  // Delivery clears the pending entry but not the flag, so the event stays recorded.
  EXPECT_FALSE(this->outbox().RecordOnce("first"));
}

TYPED_TEST(AnalyticsOutboxContractTest, TheFlagIsTheSettingUnderTheEventName) {
  this->store().SetInt("sent before", 1);
  // A flag of 0 counts as not sent, the same as a missing key.
  this->store().SetInt("never sent", 0);
  EXPECT_FALSE(this->outbox().RecordOnce("sent before"));
  EXPECT_TRUE(this->outbox().RecordOnce("never sent"));
  EXPECT_THAT(Names(this->outbox().Pending()), ElementsAre("never sent"));
}

TEST(MemoryAnalyticsOutboxTest, FlagsAndEventsSurviveACrashLikeCommittedWrites) {
  MemorySettingsStore store;
  store.SetInt("coins", 5);
  store.outbox().RecordOnce("app_launch");
  store.SimulateCrash();
  // The plain setting was never saved and is lost, whereas the flag and its event are kept without
  // a separate save.
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("app_launch"), 1);
  EXPECT_FALSE(store.outbox().RecordOnce("app_launch"));
  EXPECT_THAT(Names(store.outbox().Pending()), ElementsAre("app_launch"));
}

class SqliteAnalyticsOutboxTest : public ::testing::Test {
 protected:
  // Worked out at each call, so a test can move to another database by changing fileName_.
  fs::path file() const { return folder_.path() / fileName_; }
  std::unique_ptr<SqliteSettingsStore> Open() { return SqliteSettingsStore::Open(file()); }
  // Runs SQL on the file through a connection of its own, as another program would.
  void RunSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // Comes after the message has been printed, since the text belongs to SQLite until it is freed
    // here. Freeing null does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
  }
  int Count(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // Yields -1 when there is no row, so a query that fails cannot be mistaken for a count of 0.
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // Has to come before the close, because sqlite3_close refuses a connection that still has open
    // statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
  }

  testing_support::TempFolder folder_;
  std::string fileName_ = "settings.db";
};

TEST_F(SqliteAnalyticsOutboxTest, AnEventIsSentOnceAcrossReopeningTheFile) {
  {
    auto store = Open();
    ASSERT_TRUE(store->outbox().RecordOnce("app_launch"));
    ASSERT_TRUE(store->outbox().RecordOnce("character_select_tutorial"));
    // Delivers the newer event and leaves "app_launch" waiting, so the reopened file holds one of
    // each kind.
    store->outbox().MarkDelivered(store->outbox().Pending().back().id);
  }
  EXPECT_EQ(Count("SELECT count(*) FROM settings WHERE key = 'app_launch' AND type = 'int' AND value = 1"),
            1);
  auto store = Open();
  EXPECT_EQ(store->GetInt("app_launch"), 1);
  EXPECT_FALSE(store->outbox().RecordOnce("app_launch"));
  EXPECT_FALSE(store->outbox().RecordOnce("character_select_tutorial"));
  EXPECT_THAT(Names(store->outbox().Pending()), ElementsAre("app_launch"));
}

TEST_F(SqliteAnalyticsOutboxTest, AFailedWriteLeavesNeitherTheFlagNorTheEvent) {
  struct Case {
    const char* failingTable;
    const char* trigger;
  };
  // Each trigger makes one of the two inserts fail. RAISE(ABORT) undoes just the failing
  // statement, so a row already written to the other table disappears only if both inserts share a
  // transaction that is rolled back.
  const Case cases[] = {
      {"analytics_outbox",
       "CREATE TRIGGER refuse BEFORE INSERT ON analytics_outbox BEGIN SELECT RAISE(ABORT, 'full'); END"},
      {"settings", "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'full'); END"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingTable);
    // A database for each case, so the rows and trigger of one do not reach the next.
    fileName_ = std::string(c.failingTable) + ".db";
    LogCapture log;
    {
      auto store = Open();
      store->SetInt("coins", 7);
      // The trigger is stored in the file, so it also applies to the store's own open connection.
      RunSql(c.trigger);
      EXPECT_FALSE(store->outbox().RecordOnce("app_launch"));
      EXPECT_FALSE(store->HasKey("app_launch"));
      EXPECT_TRUE(store->outbox().Pending().empty());
      EXPECT_TRUE(log.Contains("cannot record analytics event \"app_launch\""));
    }
    // Counted in the file after the store has closed, to show that nothing was written late.
    EXPECT_EQ(Count("SELECT count(*) FROM settings WHERE key = 'app_launch'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM analytics_outbox"), 0);
    RunSql("DROP TRIGGER refuse");
    auto store = Open();
    // The setting made before the failure must come through it unharmed.
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_TRUE(store->outbox().RecordOnce("app_launch")) << "a failed record may be tried again";
    EXPECT_THAT(Names(store->outbox().Pending()), ElementsAre("app_launch"));
  }
}

}  // namespace
}  // namespace engine
