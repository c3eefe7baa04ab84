/*
 * Plays scripted HTTP answers to InternetTimeHandler and checks which of its static events fire,
 * then checks that EventsHelper sends a once-only event a single time over two runs that share one
 * settings file. In the network tests a test queues its answers first, calls EnableInternetTime
 * and then steps the world, and the fixture's subscribers record what was reported. A date header
 * that parses leads to Init with a time, while no answer or an unreadable date leads to
 * NetworkNotAvailable and a new request after five seconds. The last test uses no fixture, because
 * it has to build its world twice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/online/internet_time_handler.h"
#include "engine/core/date_time.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/net/scripted_http_client.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics.h"
#include "engine/services/recording_analytics.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Builds a successful answer that carries a date header and sets no body, since the header is the
// part these tests have the handler read.
engine::HttpResponse DateAnswer(std::string date) {
  engine::HttpResponse r;
  r.outcome = engine::HttpOutcome::Answered;
  r.status = 200;
  r.headers = {{"date", std::move(date)}};
  return r;
}

class NetworkTimeTest : public testing::Test {
 protected:
  NetworkTimeTest() {
    auto client = std::make_unique<engine::ScriptedHttpClient>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. It stays usable
    // for as long as the world keeps the client.
    http = client.get();
    engine::InstallHttpClient(t.world(), std::move(client));
    engine::SceneManager::Get().RegisterBuilder("MysteryBox", [] {
      engine::GameObject::Create("handler")->AddComponent<InternetTimeHandler>();
    });
    engine::SceneManager::LoadScene("MysteryBox", engine::LoadSceneMode::Additive);
    InternetTimeHandler::Init.Subscribe([this](InternetTimeHandler::DateTime d) { received.push_back(d); });
    InternetTimeHandler::NetworkAvailable.Subscribe([this] { ++available; });
    InternetTimeHandler::NetworkNotAvailable.Subscribe([this] { ++notAvailable; });
  }
  TestWorld t;
  engine::ScriptedHttpClient* http = nullptr;
  std::vector<InternetTimeHandler::DateTime> received;
  int available = 0, notAvailable = 0;
};

TEST_F(NetworkTimeTest, ADateHeaderIsReportedAsUniversalTime) {
  // Answers are queued before the handler is enabled, so the request finds one waiting.
  http->QueueAnswer(DateAnswer("Thu, 01 Jan 2026 10:00:00 GMT"), 1);
  InternetTimeHandler::Instance().EnableInternetTime();
  t.Step(3);
  // Stops the test here on a wrong count, because received[0] is read next.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(engine::FormatUtcDateTime(received[0]), "2026-01-01T10:00:00Z");
  EXPECT_EQ(available, 1);
  EXPECT_EQ(InternetTimeHandler::Instance().netTime, "Thu, 01 Jan 2026 10:00:00 GMT");
}

TEST_F(NetworkTimeTest, NoNetworkRetriesAfterFiveSecondsAndClosesTheWaitingScreen) {
  // Sets the state of a player waiting on the mystery box screen. With no answer queued the
  // request fails, and the handler must both reset currentScene to NONE and unload the scene.
  GameConstants::currentScene = GameConstants::AllScreens::MYSTERYBOX;
  InternetTimeHandler::Instance().EnableInternetTime();
  t.Step(3);
  EXPECT_EQ(notAvailable, 1);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(GameConstants::currentScene.Get(), GameConstants::AllScreens::NONE);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("MysteryBox").valid());
}

TEST_F(NetworkTimeTest, AHandlerMadeOnDemandClosesNoSceneWhenOffline) {
  engine::SceneManager::Get().RegisterBuilder("Garage", [] { engine::GameObject::Create("garage"); });
  engine::SceneManager::LoadScene("Garage", engine::LoadSceneMode::Additive);
  engine::SceneManager::UnloadScene("MysteryBox");
  // With Garage active, a handler that closed whichever scene is active would take Garage down,
  // and the check further below would show it.
  engine::SceneManager::SetActiveScene("Garage");
  t.Step();
  // The unloaded handler took every subscriber with it when it was disabled.
  InternetTimeHandler::NetworkNotAvailable.Subscribe([this] { ++notAvailable; });
  // Clearing the stored instance makes Instance() create a new handler instead of using the one
  // that went with its scene.
  InternetTimeHandler::_instance = {};
  InternetTimeHandler::Instance().EnableInternetTime();  // made in no screen's scene
  t.Step(3);
  EXPECT_EQ(notAvailable, 1);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Garage").valid()) << "the active scene stays";
  // Together with the three frames before it this passes the five-second wait once, so the first
  // request and one retry make two.
  t.StepSeconds(5.2);
  EXPECT_EQ(http->requests().size(), 2u) << "and it retries";
}

TEST_F(NetworkTimeTest, GarbageHeaderCountsAsNoTimeAndTheRetryAsksAgain) {
  auto* keep = engine::GameObject::Create("kept")->AddComponent<InternetTimeHandler>();
  engine::SceneManager::DontDestroyOnLoad(keep->gameObject());  // no scene to close: it stays and retries
  InternetTimeHandler::_instance = keep;
  http->QueueAnswer(DateAnswer("yesterday-ish"), 1);
  http->QueueAnswer(DateAnswer("Fri, 02 Jan 2026 08:00:00 GMT"), 1);
  keep->EnableInternetTime();
  // At 4.9 s the unreadable date has been counted as no network but the retry is not yet due. The
  // next 0.3 s brings the total to 5.2 s, past the five-second wait, and the second queued answer
  // is used.
  t.StepSeconds(4.9);
  EXPECT_EQ(notAvailable, 1);
  EXPECT_EQ(http->requests().size(), 1u);
  t.StepSeconds(0.3);
  EXPECT_EQ(http->requests().size(), 2u) << "retried after 5 s";
  EXPECT_EQ(available, 1);
  ASSERT_EQ(received.size(), 1u);
}

TEST_F(NetworkTimeTest, LocalTimeIsReportedEvenWhenTheNetworkAnswers) {
  const auto pinned = *engine::ParseUtcDateTime("2026-05-05T05:05:05Z");
  engine::WallClock::Pin(pinned);
  // The events are static, so the fixture's subscribers also hear this second handler.
  auto* handler = engine::GameObject::Create("local")->AddComponent<InternetTimeHandler>();
  handler->useLocalTime = true;
  http->QueueAnswer(DateAnswer("Thu, 01 Jan 2026 10:00:00 GMT"), 1);
  handler->EnableInternetTime();
  t.Step(3);
  EXPECT_EQ(available, 1);
  ASSERT_EQ(received.size(), 1u);
  // The header's date is about four months before the pinned one, so this bound passes only if the
  // local clock was reported.
  EXPECT_LT(std::chrono::abs(received[0] - pinned), std::chrono::seconds(1));
}

TEST(OnceEvents, AreSentOncePerInstallationAcrossRestarts) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("brawler-events-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::vector<std::string> sentFirstRun, sentSecondRun;
  // Each pass is one run of the game: a new world over the same settings.db. The events are copied
  // out at the end of the pass, before the world that owns the recorder is destroyed.
  for (auto* sent : {&sentFirstRun, &sentSecondRun}) {
    TestWorld t;
    engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(folder / "settings.db"));
    auto sender = std::make_unique<engine::RecordingAnalytics>();
    auto* recording = sender.get();
    engine::InstallAnalytics(t.world(), std::move(sender));
    engine::GameObject::Create("events")->AddComponent<EventsHelper>();
    GameManager* gm = engine::GameObject::Create("gm")->AddComponent<GameManager>();
    gm->thisChapterNumber = 1;
    gm->thisLevelNumber = 12;
    GameConstants::LevelType = ELevelType::INSANE;
    // The level-start event goes out during this step, which puts it ahead of app_launch in the
    // expected list.
    t.Step();
    EventsHelper::LogEventOnce("app_launch");
    EventsHelper::LogEventOnce("app_launch");
    *sent = recording->events();
  }
  // Chapter 1 is padded to two digits and level 12 to three. The second app_launch call of the run
  // adds nothing, and in the second run the stored marks hold back both events.
  EXPECT_EQ(sentFirstRun, (std::vector<std::string>{"Chapter01_lvl012_start_INSANE", "app_launch"}));
  EXPECT_TRUE(sentSecondRun.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
