/*
 * Plays the scene flow on simulated time: start-up behind the loading screen, the load of a level,
 * SceneLoader's load modes, the loading screen's picture and bar, and the stored time of the first
 * mystery box. Most tests boot the real content, step the world to just before and just after a
 * moment of interest, and compare the list of loaded scenes or the live Loading instance. Scene
 * loads replace scenes, so routines started by a test run on an object kept outside them.
 * Pictures, flags and times go through the saved settings, which outlive a destroyed SceneLoader,
 * and the tests use that to imitate a later launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/loading.h"
#include "core/flow/scene_loader.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/net/scripted_http_client.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"
#include "support/test_world.h"

using GC = GameConstants;
using Mode = SceneLoader::ALLLoadSceneMode;
using testing_support::TestWorld;

namespace {

// The names come in load order, and the tests compare them as ordered lists, so a change in that
// order fails them too.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& s : engine::SceneManager::LoadedScenes()) names.push_back(s.name);
  return names;
}

// Owns routines started by the test, outside any scene.
class Runner : public engine::Component {};

// The whole game's content, booted as the app boots it.
class SceneFlowTest : public testing::Test {
 protected:
  SceneFlowTest() {
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    auto& scenes = engine::SceneManager::Get();
    // This level consists of a GameManager alone, and levelBuilds tells whether the scene has been
    // activated yet. The lambda captures the fixture, so it may run only while the fixture lives.
    scenes.RegisterBuilder("Level_1_2", [this] {
      ++levelBuilds;
      auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
      gm->thisChapterNumber = 1;
      gm->thisLevelNumber = 2;
    });
    runnerObject = engine::GameObject::Create("Runner");
    runner = runnerObject->AddComponent<Runner>();
    // A level load replaces the loaded scenes; without this the runner would go with them and its
    // routine would stop halfway.
    engine::SceneManager::DontDestroyOnLoad(*runnerObject);
  }
  void Boot(bool loadOnStart = true) {
    engine::SceneManager::LoadScene(content::kBootScene);
    // The flag has to be set before the first step, because start-up acts on it once the world
    // begins to run.
    SceneLoader::instance->loadOnStart = loadOnStart;
  }
  TestWorld t;
  engine::GameObject* runnerObject = nullptr;
  Runner* runner = nullptr;
  int levelBuilds = 0;
};

TEST(StartUpTest, StartUpShowsTheLoadingScreenThenTheMenusAtOneSecondAndRemovesTheCoverAtFive) {
  struct Case {
    const char* hero;
    bool loadOnStart;
    std::vector<std::string> menus;
  };
  const Case cases[] = {
      {"", true, {"BG", "MainMenu", "Language"}},  // a new player picks a language and a hero
      // A returning player: the garage; the daily login it opens closes again offline, as here.
      {"Mark", true, {"BG", "Garage"}},
      {"Mark", false, {"Boot", "Loading"}},
  };
  for (const Case& c : cases) {
    TestWorld w;
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    // An empty hero marks a new player, who gets the menu and language screens; a chosen hero
    // leads to the garage.
    GC::selectedHero = c.hero;
    // An old scene name is planted so that the "Garage" read at the end proves start-up has
    // overwritten it.
    GC::LastSavedSceneName = "Level_3_3";
    engine::SceneManager::LoadScene(content::kBootScene);
    SceneLoader::instance->loadOnStart = c.loadOnStart;
    // The checks stand on either side of two moments: 0.9 s and 1.5 s around the menus at 1 s,
    // then 4.9 s and 5.1 s around the removal of the cover at 5 s.
    w.StepSeconds(0.9);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "Loading"})) << c.hero;
    EXPECT_TRUE(Loading::instance);
    w.StepSeconds(0.6);
    EXPECT_EQ(SceneNames(), c.menus) << c.hero << c.loadOnStart;
    // Where menus were loaded, the Loading scene has already left the list, so the screen object
    // must outlive the scene that brought it.
    EXPECT_TRUE(Loading::instance) << "the cover stays over the menus until 5 s";
    w.StepSeconds(3.4);
    EXPECT_TRUE(Loading::instance);
    w.StepSeconds(0.2);
    EXPECT_FALSE(Loading::instance) << c.hero << c.loadOnStart;
    EXPECT_EQ(GC::LastSavedSceneName.Get(), "Garage");
    EXPECT_TRUE(GC::UpdatedMysteryBoxTime.Get());
  }
}

TEST_F(SceneFlowTest, ALevelLoadStartedDuringStartUpKeepsItsCoverUntilTheLevelStarts) {
  GC::selectedHero = "";
  Boot();
  t.StepSeconds(2.0);
  ASSERT_EQ(SceneNames(), (std::vector<std::string>{"BG", "MainMenu", "Language"}));
  engine::SceneManager::Get().SetLoadFrames(120);  // the level takes 4 s to reach 0.9
  // A handle is kept rather than a raw pointer, so that the later comparison still holds meaning
  // if the screen was destroyed and replaced.
  const engine::Handle<Loading> cover = Loading::instance;
  runner->StartCoroutine(LevelLoad::Run(1, 2));
  // 2 s of start-up plus these 3.5 s pass the 5 s mark at which start-up would normally remove the
  // cover, while the level load, needing 4 s, is still running.
  t.StepSeconds(3.5);
  EXPECT_EQ(levelBuilds, 0);
  EXPECT_TRUE(Loading::instance) << "start-up must not remove a cover the level load asked for";
  EXPECT_TRUE(Loading::instance == cover) << "the second request reuses the live screen";
  // Now 5.5 s into the level load, well past its 4 s, so the level has been activated and its
  // controller has started.
  t.StepSeconds(2.0);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level_1_2"}));
  EXPECT_FALSE(Loading::instance) << "the level controller removes the cover when the level starts";
}

TEST_F(SceneFlowTest, TheLevelLoadSequenceCoversTheLoadAndActivatesTheLevelAloneAt90Percent) {
  // Two scenes are open beforehand, so the final list shows that the level replaces both of them
  // and is not added on top.
  engine::SceneManager::LoadScene("BG");
  engine::SceneManager::LoadScene("ChapterSelect", engine::LoadSceneMode::Additive);
  engine::SceneManager::Get().SetLoadFrames(10);
  GC::levelCompleted = true;  // an earlier win, its stars not yet shown
  runner->StartCoroutine(LevelLoad::Run(1, 2));
  ASSERT_TRUE(Loading::instance) << "the loading screen goes up at once";
  EXPECT_FALSE(GC::levelCompleted.Get()) << "entering a level ends the earlier win's returning stars";
  t.Step(1);
  float bar = Loading::instance->loadingSlider->value();
  // With the first step this makes ten frames, the number set for the load, and the level still
  // has not been built; the three extra steps below leave room for the activation.
  t.Step(9);
  EXPECT_EQ(levelBuilds, 0) << "held until the load reaches 0.9";
  EXPECT_GT(Loading::instance->loadingSlider->value(), bar) << "the bar moves every frame";
  t.Step(3);
  EXPECT_EQ(levelBuilds, 1);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level_1_2"}));
  // The level was built in the steps before; one more step lets its GameManager start, and that
  // takes the cover away.
  t.Step();
  EXPECT_FALSE(Loading::instance);
}

TEST(LoadSceneModeTest, EveryLoadSceneModeChangesTheScenesAsItSays) {
  struct Case {
    Mode mode;
    const char* sceneToLoad;
    const char* additive;
    bool unloadCaller;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {Mode::DIRECT, "Garage", "", false, {"Garage"}},  // its daily login closed again: offline
      {Mode::ADDITIVE, "BG", "ChapterSelect", true, {"BG", "ChapterSelect"}},
      {Mode::UNLOAD_AND_LOAD, "ignored", "Store", true, {"BG", "Store"}},
      {Mode::ADDITIVE_WITH_LOADING, "Garage", "Store", true, {"BG", "MainMenu"}},
  };
  for (const Case& c : cases) {
    TestWorld w;
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    engine::SceneManager::LoadScene(content::kBootScene);
    // Start-up has to be over, including the cover that goes at 5 s, or its own loads would mix
    // with the mode under test.
    w.StepSeconds(5.5);
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"BG", "MainMenu", "Language"}));
    engine::SceneManager::UnloadScene("Language");  // the new player closes the language screen
    w.Step();
    // The caller stands for the scene to be closed: the ADDITIVE and UNLOAD_AND_LOAD rows expect
    // MainMenu to be gone, because an object from it is passed here. DIRECT replaces everything
    // and gets no caller.
    engine::GameObject* caller = c.unloadCaller ? engine::GameObject::Find("MainMenu") : nullptr;
    SceneLoader::instance->LoadScene(c.sceneToLoad, c.additive, c.mode, caller, 0.5f);
    // 0.4 s is still inside the 0.5 s delay passed above; the next wait brings the total to 1.4 s.
    w.StepSeconds(0.4);
    if (c.mode == Mode::ADDITIVE) {
      EXPECT_EQ(SceneNames(), (std::vector<std::string>{"BG", "MainMenu"})) << "waits its delay first";
    }
    w.StepSeconds(1.0);
    EXPECT_EQ(SceneNames(), c.after) << static_cast<int>(c.mode);
  }
}

TEST_F(SceneFlowTest, SuccessiveLoadingScreensShowThePicturesInTurnAndASavedIndexOutOfRangeStartsOver) {
  Boot();
  // The start-up cover is gone by then, so Loading::instance below means the screen that the test
  // itself has loaded.
  t.StepSeconds(5.5);
  struct Case {
    int saved;
    int shown;
  };
  // With three pictures, 0 to 2 are valid and -1, 3 and 7 fall back to 0. The index saved
  // afterwards is the shown one plus 1, so showing picture 2 saves 3, which is out of range and
  // makes the next screen start over.
  const std::vector<Case> cases = {{0, 0}, {-1, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}};
  for (const Case& c : cases) {
    engine::Settings().SetInt(Loading::kSpriteIndexKey, c.saved);
    engine::SceneManager::LoadScene(Loading::kSceneName, engine::LoadSceneMode::Additive);
    t.Step();
    Loading* loading = Loading::instance.Get();
    ASSERT_EQ(loading->allLoadingSprites.size(), 3u);
    EXPECT_EQ(loading->bgImage->sprite(), loading->allLoadingSprites[static_cast<size_t>(c.shown)])
        << c.saved;
    EXPECT_EQ(engine::Settings().GetInt(Loading::kSpriteIndexKey), c.shown + 1);
    engine::Destroy(&loading->gameObject());
    t.Step();
  }
  engine::Settings().SetInt(Loading::kSpriteIndexKey, 0);
  std::vector<int> shown;
  for (int screen = 0; screen < 4; ++screen) {
    engine::SceneManager::LoadScene(Loading::kSceneName, engine::LoadSceneMode::Additive);
    t.Step();
    Loading* loading = Loading::instance.Get();
    // A screen whose picture matches none of the list adds no entry, so it would make the result
    // too short and fail the comparison.
    for (size_t i = 0; i < loading->allLoadingSprites.size(); ++i)
      if (loading->bgImage->sprite() == loading->allLoadingSprites[i]) shown.push_back(static_cast<int>(i));
    engine::Destroy(&loading->gameObject());
    t.Step();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SceneFlowTest, ALoadingScreenWithoutPicturesStillShowsItsBar) {
  engine::GameObject* o = engine::GameObject::Create("Loading");
  auto* loading = o->AddComponent<Loading>();
  // A valid index is saved so that any counting would be visible: it has to stay at 2 when there
  // is nothing to show.
  engine::Settings().SetInt(Loading::kSpriteIndexKey, 2);
  t.Step();
  EXPECT_EQ(engine::Settings().GetInt(Loading::kSpriteIndexKey), 2) << "no picture shown, none counted";
  loading->UpdateLoading(0.3f);
  EXPECT_TRUE(Loading::instance);
}

TEST_F(SceneFlowTest, UpdateLoadingFillsTheBarInTwentyCallsWhateverTheProgress) {
  engine::SceneManager::LoadScene(Loading::kSceneName, engine::LoadSceneMode::Additive);
  t.Step();
  Loading* loading = Loading::instance.Get();
  engine::Slider& bar = *loading->loadingSlider;
  EXPECT_FLOAT_EQ(bar.value(), 0);
  // Every call adds one twentieth whatever its argument: ten calls with 0.9 give 0.5, and ten more
  // with 0.0 fill the bar to 1. The tolerance absorbs the rounding of repeated additions.
  for (int i = 0; i < 10; ++i) loading->UpdateLoading(0.9f);
  EXPECT_NEAR(bar.value(), 0.5f, 1e-5);
  for (int i = 0; i < 10; ++i) loading->UpdateLoading(0.0f);
  EXPECT_NEAR(bar.value(), 1.0f, 1e-5);
  loading->UpdateLoading(0.5f);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f) << "a full bar stays full";
}

TEST(FirstMysteryBoxTimeTest, TheNetworkDateOrElseTheDeviceTimePlusFourHoursIsStoredOncePerInstallation) {
  struct Case {
    const char* name;
    std::optional<std::string> date;  // none: no network
    const char* stored;
  };
  // The network date of 10:00 becomes 14:00; the pinned device time of 08:00 becomes 12:00. A
  // header that cannot be parsed or whose year is implausible falls back to the device time. The
  // 2262 date lies on the last day that signed 64-bit nanoseconds since 1970 can hold, so four
  // more hours would overflow such a count.
  const Case cases[] = {
      {"date header", "Thu, 01 Jan 2026 10:00:00 GMT", "2026-01-01T14:00:00Z"},
      {"garbage", "soon-ish", "2026-03-01T12:00:00Z"},
      {"a year past the clock's range", "Fri, 11 Apr 2262 22:00:00 GMT", "2026-03-01T12:00:00Z"},
      {"a year before any server's", "Fri, 01 Jan 1999 00:00:00 GMT", "2026-03-01T12:00:00Z"},
      {"no network", std::nullopt, "2026-03-01T12:00:00Z"},
  };
  for (const Case& c : cases) {
    TestWorld w;
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    engine::WallClock::Pin(*engine::ParseUtcDateTime("2026-03-01T08:00:00Z"));
    auto client = std::make_unique<engine::ScriptedHttpClient>();
    // The world takes ownership of the client below; this raw pointer remains for inspecting it
    // and is valid as long as the world keeps that client.
    engine::ScriptedHttpClient* http = client.get();
    engine::InstallHttpClient(w.world(), std::move(client));
    // The "no network" row queues no answer at all, yet the request itself is still made and
    // counted below.
    if (c.date) http->QueueAnswer(engine::ScriptedHttpClient::Answer(200, {{"date", *c.date}}), 1);
    engine::SceneManager::LoadScene(content::kBootScene);
    // No step has run since the load, so no answer can have arrived; the flag may not run ahead of
    // the stored time.
    EXPECT_FALSE(GC::UpdatedMysteryBoxTime.Get()) << "flagged only with the time";
    w.Step(3);
    EXPECT_EQ(engine::Settings().GetString(SceneLoader::kMysteryBoxTimeKey), c.stored) << c.name;
    EXPECT_EQ(http->requests().size(), 1u);
    // With the key removed but the flag left set, a second launch that stored the time again would
    // show up as a new key.
    engine::Settings().DeleteKey(SceneLoader::kMysteryBoxTimeKey);
    // Destroying the loader and loading the boot scene again imitates a relaunch: the object is
    // new, the saved settings are the old ones.
    engine::Destroy(&SceneLoader::instance->gameObject());
    w.Step();
    engine::SceneManager::LoadScene(content::kBootScene, engine::LoadSceneMode::Additive);
    w.Step(3);
    EXPECT_EQ(http->requests().size(), 1u) << "a later launch asks no more";
    EXPECT_FALSE(engine::Settings().HasKey(SceneLoader::kMysteryBoxTimeKey));
  }
}

TEST(FirstMysteryBoxTimeTest, ARunThatEndsBeforeTheAnswerAsksAgainAtTheNextLaunch) {
  TestWorld w;
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  auto client = std::make_unique<engine::ScriptedHttpClient>();
  engine::ScriptedHttpClient* http = client.get();
  engine::InstallHttpClient(w.world(), std::move(client));
  // The answer is due long after the three steps run below, so this run ends while the request is
  // still open.
  http->QueueAnswer(engine::ScriptedHttpClient::Answer(200, {{"date", "Wed, 31 Dec 2025 10:00:00 GMT"}}), 1000);
  engine::SceneManager::LoadScene(content::kBootScene);
  w.Step(3);
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_FALSE(GC::UpdatedMysteryBoxTime.Get());
  EXPECT_FALSE(engine::Settings().HasKey(SceneLoader::kMysteryBoxTimeKey));
  engine::Destroy(&SceneLoader::instance->gameObject());
  w.Step();
  // The two answers carry different dates: the first would have stored 2025-12-31 at 14:00, so the
  // 2026 value at the end proves that the second request was the one used.
  http->QueueAnswer(engine::ScriptedHttpClient::Answer(200, {{"date", "Thu, 01 Jan 2026 10:00:00 GMT"}}), 1);
  engine::SceneManager::LoadScene(content::kBootScene, engine::LoadSceneMode::Additive);
  w.Step(3);
  EXPECT_EQ(http->requests().size(), 2u);
  EXPECT_EQ(engine::Settings().GetString(SceneLoader::kMysteryBoxTimeKey), "2026-01-01T14:00:00Z");
  EXPECT_TRUE(GC::UpdatedMysteryBoxTime.Get());
}

}  // namespace
