/*
 * Checks that an analytics event is sent once for an installation and survives until a back end
 * accepts it. Each simulated launch builds a new world over a settings file; reusing the path
 * means a restart, another path a new installation. Events are recorded in the settings store
 * first and passed to the sender once Start has run, so those refused or logged too early turn up
 * in a later launch.
 */
#include "engine/services/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/log_analytics_sender.h"
#include "engine/services/recording_analytics.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One launch of the game: a fresh world over the settings file, with a recording analytics back end.
struct Launch {
  explicit Launch(const std::filesystem::path& file) {
    InstallSettings(world.world(), SqliteSettingsStore::Open(file));
    auto sender = std::make_unique<RecordingAnalytics>();
    // Taken before the move below, which leaves the unique_ptr empty. The pointer is for looking
    // at the recorder, not for owning it.
    recorder = sender.get();
    analytics = &InstallAnalytics(world.world(), std::move(sender));
  }
  testing_support::TestWorld world;
  RecordingAnalytics* recorder = nullptr;
  Analytics* analytics = nullptr;
};

TEST(AnalyticsTest, AnEventIsSentOncePerInstallation) {
  testing_support::TempFolder folder;
  {
    // The inner block ends this launch before the next one opens the same file.
    Launch first(folder.path() / "settings.db");
    first.analytics->Start();
    EXPECT_TRUE(first.analytics->LogEventOnce("app_launch"));
    EXPECT_FALSE(first.analytics->LogEventOnce("app_launch"));
    EXPECT_THAT(first.recorder->events(), ElementsAre("app_launch"));
    EXPECT_EQ(Settings().GetInt("app_launch"), 1);
  }
  {
    Launch restarted(folder.path() / "settings.db");
    restarted.analytics->Start();
    EXPECT_FALSE(restarted.analytics->LogEventOnce("app_launch"));
    EXPECT_THAT(restarted.recorder->events(), IsEmpty());
  }
  // Another file holds no flag for the event, so it counts as unsent again.
  Launch reinstalled(folder.path() / "fresh" / "settings.db");
  reinstalled.analytics->Start();
  EXPECT_TRUE(reinstalled.analytics->LogEventOnce("app_launch"));
  EXPECT_THAT(reinstalled.recorder->events(), ElementsAre("app_launch"));
}

TEST(AnalyticsTest, EventsWaitInTheOutboxUntilTheBackEndTakesThem) {
  testing_support::TempFolder folder;
  {
    Launch first(folder.path() / "settings.db");
    // True means that the event was recorded, not that it was sent; the recorder is still empty on
    // the next line.
    EXPECT_TRUE(first.analytics->LogEventOnce("before start"));
    EXPECT_THAT(first.recorder->events(), IsEmpty());
    first.recorder->SetAccepting(false);
    first.analytics->Start();
    // A repeated Start must not initialize the sender again.
    first.analytics->Start();
    EXPECT_EQ(first.recorder->initializations(), 1);
    first.analytics->LogEventOnce("while offline");
    EXPECT_THAT(first.recorder->events(), IsEmpty());
  }
  Launch next(folder.path() / "settings.db");
  next.analytics->Start();
  next.analytics->LogEventOnce("next launch");
  // The two waiting events come out first, in the order they were logged, ahead of the new one.
  EXPECT_THAT(next.recorder->events(), ElementsAre("before start", "while offline", "next launch"));
  EXPECT_THAT(Settings().outbox().Pending(), IsEmpty());
  // The outbox is already empty, so there is nothing left for Flush to deliver.
  EXPECT_EQ(next.analytics->Flush(), 0);
}

TEST(AnalyticsTest, TheDesktopBackEndWritesEachEventToTheLogAndDeliversIt) {
  testing_support::TestWorld t;
  Analytics& analytics = InstallAnalytics(t.world(), std::make_unique<LogAnalyticsSender>());
  analytics.Start();
  analytics.LogEventOnce("tutorial_01_complete");
  EXPECT_EQ(t.log().Count("analytics event \"tutorial_01_complete\""), 1);
  EXPECT_THAT(t.store().outbox().Pending(), IsEmpty());
  EXPECT_EQ(t.world().Service<Analytics>(), &analytics);
}

}  // namespace
}  // namespace engine
