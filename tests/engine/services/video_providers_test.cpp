#include "engine/services/video_providers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/services/dummy_video_providers.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/services/local_video_providers.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kStep = 0.1f;

// Gives the three networks the same behaviour, so one case can be checked on each of them. The
// identifiers match the ones the tests pass when they request or initialize.
AdsSettings Settings(VideoBehaviour behaviour) {
  AdsSettings settings;
  settings.first.otherUnitId = "unit";
  settings.second.gameId = "game";
  settings.first.behaviour = settings.second.behaviour = settings.third.behaviour = behaviour;
  return settings;
}

// The three networks over a headless presenter, with every result they report written to a journal.
class VideoProvidersTest : public ::testing::Test {
 protected:
  // Replaces the providers and the presenter, so a test may call it repeatedly for a clean start.
  // The journal is kept, and a test that loops over cases has to clear it. With the default seed,
  // each call starts the same random sequence again.
  void Make(VideoBehaviour behaviour, uint64_t seed = 7) {
    auto presenter = std::make_unique<HeadlessVideoPresenter>();
    presenter_ = presenter.get();
    providers_ = std::make_unique<LocalVideoProviders>(Settings(behaviour), std::move(presenter), seed);
    providers_->first().rewardEarned.Subscribe(
        [this](std::string type, int n) { Note("first reward", type, n); });
    providers_->first().videoEnded.Subscribe([this](VideoResult r) { Note("first ended", Name(r)); });
    providers_->third().rewardedVideoCompleted.Subscribe(
        [this](std::string where, int n) { Note("third reward", where, n); });
    // The location is dropped here; the reward line above is where it gets into the journal.
    providers_->third().videoEnded.Subscribe(
        [this](std::string, VideoResult r) { Note("third ended", Name(r)); });
  }
  void Run(float seconds) {
    // The margin absorbs rounding in the repeated additions: a sum that lands just under the
    // target would otherwise cost one extra step. Run(0.2f) advances at t = 0 and t = 0.1 and then
    // stops.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) providers_->Advance(kStep);
  }
  // Requests a video on every network (the second loads by itself once started).
  void RequestAll() {
    providers_->first().RequestRewardedVideo("", "unit");
    providers_->second().Initialize("game", false);
    providers_->third().CacheRewardedVideo("Default");
  }
  void ShowSecond() {
    providers_->second().Show("rewardedVideo", [this](VideoResult r) { Note("second result", Name(r)); });
  }
  // Joins the parts with single spaces, from left to right; the separator is empty while the line
  // is empty. Note("first reward", "Reward", 1) thus appends "first reward Reward 1" to the
  // journal.
  template <class... Args>
  void Note(const Args&... parts) {
    std::string line;
    ((line += (line.empty() ? "" : " ") + Text(parts)), ...);
    journal_.push_back(line);
  }
  static std::string Text(const std::string& s) { return s; }
  // Returns a std::string even for a literal, because Note adds the result to a plain character
  // pointer, and two such pointers cannot be added.
  static std::string Text(const char* s) { return s; }
  static std::string Text(int n) { return std::to_string(n); }
  static const char* Name(VideoResult r) {
    return r == VideoResult::Finished ? "Finished" : r == VideoResult::Skipped ? "Skipped" : "Failed";
  }

  std::unique_ptr<LocalVideoProviders> providers_;
  // Points into the object held by providers_, so it is good until the next Make replaces that.
  HeadlessVideoPresenter* presenter_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(VideoProvidersTest, EachNetworkFillsAfterItsDelay) {
  Make({.fillDelay = 2, .fillRate = 1, .outcome = VideoResult::Finished, .length = 1});
  providers_->first().RequestRewardedVideo("android only", "");
  RequestAll();
  // Nineteen steps stop short of the two-second delay, and the two steps further down pass it.
  // Keeping clear of exactly 2.0 means that rounding cannot decide the test.
  Run(1.9f);
  EXPECT_FALSE(providers_->first().IsRewardedVideoReady());
  EXPECT_FALSE(providers_->second().IsReady("rewardedVideo"));
  EXPECT_FALSE(providers_->third().HasRewardedVideo("Default"));
  Run(0.2f);
  EXPECT_TRUE(providers_->first().IsRewardedVideoReady());
  EXPECT_TRUE(providers_->second().IsReady("rewardedVideo"));
  // Readiness belongs to a placement or location: a loaded video does not answer for another name.
  EXPECT_FALSE(providers_->second().IsReady("otherPlacement"));
  EXPECT_TRUE(providers_->third().HasRewardedVideo("Default"));
  EXPECT_FALSE(providers_->third().HasRewardedVideo("Elsewhere"));
}

TEST_F(VideoProvidersTest, TheSecondNetworkLoadsOnlyOnceStartedWithAGameIdentifier) {
  Make({.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 1});
  Run(1);
  // An empty identifier must leave the network stopped, however long it runs, and must not block
  // the valid call that follows.
  providers_->second().Initialize("", true);
  Run(1);
  EXPECT_FALSE(providers_->second().IsInitialized());
  EXPECT_FALSE(providers_->second().IsReady("rewardedVideo"));
  providers_->second().Initialize("game", true);
  Run(kStep);
  EXPECT_TRUE(providers_->second().IsInitialized());
  EXPECT_TRUE(providers_->second().testMode());
  EXPECT_TRUE(providers_->second().IsReady("rewardedVideo"));
}

TEST_F(VideoProvidersTest, TheFirstReadyNetworkIsFoundInTheFixedOrder) {
  struct Case {
    bool first, second, third;
    VideoNetwork expected;
  };
  const Case cases[] = {
      {true, true, true, VideoNetwork::First},   {false, true, true, VideoNetwork::Second},
      {false, false, true, VideoNetwork::Third}, {true, false, true, VideoNetwork::First},
      {false, false, false, VideoNetwork::None},
  };
  for (const Case& c : cases) {
    // New providers for each case, as a video left ready by the case before would change the
    // answer.
    Make({.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 1});
    if (c.first) providers_->first().RequestRewardedVideo("", "unit");
    if (c.second) providers_->second().Initialize("game", false);
    if (c.third) providers_->third().CacheRewardedVideo("Default");
    // Cached in every case, including the one that expects None, so a video ready at a location
    // other than "Default" must not count.
    providers_->third().CacheRewardedVideo("Elsewhere");
    Run(kStep);
    EXPECT_EQ(providers_->FirstReady(), c.expected) << c.first << c.second << c.third;
  }
}

TEST_F(VideoProvidersTest, FillRateDecidesWithTheSeededRandom) {
  struct Case {
    float rate;
    int atLeast, atMost;
  };
  // At a rate of 0.5, 200 requests fill 100 times on average with a standard deviation of about 7,
  // so 70 to 130 is a wide band. Rates 0 and 1 leave no room for chance.
  const Case cases[] = {{0.0f, 0, 0}, {0.5f, 70, 130}, {1.0f, 200, 200}};
  for (const Case& c : cases) {
    std::vector<bool> runs[2];
    for (std::vector<bool>& fills : runs) {
      // Made anew for both runs with the same seed, which is what lets their fill patterns be
      // compared for equality.
      Make({.fillDelay = 0, .fillRate = c.rate, .outcome = VideoResult::Finished, .length = 0});
      for (int request = 0; request < 200; ++request) {
        providers_->first().RequestRewardedVideo("", "unit");
        Run(kStep);
        fills.push_back(providers_->first().IsRewardedVideoReady());
        // Uses up the filled video so that the next request starts with none. Its length is 0, and
        // the Run below gives it time to end.
        if (fills.back()) providers_->first().ShowRewardedVideo();
        Run(kStep);
      }
    }
    const auto filled = std::count(runs[0].begin(), runs[0].end(), true);
    EXPECT_GE(filled, c.atLeast) << c.rate;
    EXPECT_LE(filled, c.atMost) << c.rate;
    EXPECT_EQ(runs[0], runs[1]) << "the same seed fills the same requests";
  }
}

TEST_F(VideoProvidersTest, EachOutcomeReachesEveryNetworkOnTheLoop) {
  struct Case {
    VideoResult outcome;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {VideoResult::Finished,
       {"first reward Reward 1", "first ended Finished", "second result Finished", "third reward Default 1",
        "third ended Finished"}},
      {VideoResult::Skipped, {"first ended Skipped", "second result Skipped", "third ended Skipped"}},
      {VideoResult::Failed, {"first ended Failed", "second result Failed", "third ended Failed"}},
  };
  for (const Case& c : cases) {
    // Make does not clear the journal, so the lines of the previous outcome would still be in it.
    journal_.clear();
    Make({.fillDelay = 0, .fillRate = 1, .outcome = c.outcome, .length = 3});
    RequestAll();
    Run(kStep);
    // One network at a time, because a video already on screen would make the next show fail. The
    // 3.1 seconds outlast the three-second video before the next turn.
    for (int network = 0; network < 3; ++network) {
      const std::size_t before = journal_.size();
      if (network == 0) providers_->first().ShowRewardedVideo();
      if (network == 1) ShowSecond();
      if (network == 2) providers_->third().ShowRewardedVideo("Default");
      // Results are held back until time advances, so a caller never gets its callback while still
      // inside Show.
      EXPECT_EQ(journal_.size(), before) << "no result inside Show";
      Run(3.1f);
      EXPECT_FALSE(presenter_->playing());
    }
    EXPECT_EQ(journal_, c.journal) << Name(c.outcome);
  }
}

TEST_F(VideoProvidersTest, ClosingAVideoEarlyIsASkipWithoutReward) {
  Make({.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 5});
  RequestAll();
  Run(kStep);
  providers_->first().ShowRewardedVideo();
  Run(2);
  EXPECT_TRUE(presenter_->playing());
  // Two of five seconds have passed. The tolerance of 0.15 allows for one step of 0.1 more or
  // less.
  EXPECT_NEAR(presenter_->remainingSeconds(), 3.0f, 0.15f);
  // The configured outcome is Finished, yet closing early must turn it into Skipped and pay no
  // reward. The step that follows is there for the result to arrive.
  presenter_->Close();
  Run(kStep);
  providers_->third().ShowRewardedVideo("Default");
  Run(1);
  presenter_->Close();
  Run(kStep);
  EXPECT_THAT(journal_, ElementsAre("first ended Skipped", "third ended Skipped"));
}

TEST_F(VideoProvidersTest, OnlyOneVideoIsOnScreenAndAShownVideoMustBeLoadedAgain) {
  Make({.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 2});
  RequestAll();
  Run(kStep);
  providers_->first().ShowRewardedVideo();
  // The first network's video holds the screen, so this call and the next are both refused.
  ShowSecond();
  providers_->first().ShowRewardedVideo();
  Run(2.1f);
  // The refusals arrive before the running video ends. The first network's comes ahead of the
  // second's although it was asked later, so the order follows the networks and not the calls.
  EXPECT_THAT(journal_, ElementsAre("first ended Failed", "second result Failed", "first reward Reward 1",
                                    "first ended Finished"));
  EXPECT_FALSE(providers_->first().IsRewardedVideoReady());
  EXPECT_TRUE(providers_->second().IsReady("rewardedVideo")) << "a refused show keeps its video";
}

// Reports the end of a video twice, as a faulty video panel might.
class StutteringPresenter final : public VideoPresenter {
 public:
  // Ignores the length: the video ends on the next Advance, whatever time that brings.
  bool Play(std::string_view, float, Done done) override {
    done_ = std::move(done);
    return true;
  }
  void Close() override {}
  bool playing() const override { return static_cast<bool>(done_); }
  void Advance(float) override {
    if (!done_) return;
    // The callback is moved out and the member cleared before it is called. playing() therefore
    // reads false during the callback, and a video started from inside it would not be wiped
    // afterwards. The explicit null is needed because a moved-from callable need not be empty.
    Done done = std::move(done_);
    done_ = nullptr;
    done(true);
    done(true);
  }

 private:
  Done done_;
};

TEST(VideoProvidersRewardTest, AWatchedVideoEarnsItsRewardOnce) {
  LocalVideoProviders providers(
      Settings({.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 1}),
      std::make_unique<StutteringPresenter>(), 1);
  int firstRewards = 0, thirdRewards = 0, secondFinished = 0;
  providers.first().rewardEarned.Subscribe([&](std::string, int) { ++firstRewards; });
  providers.third().rewardedVideoCompleted.Subscribe([&](std::string, int) { ++thirdRewards; });
  providers.first().RequestRewardedVideo("", "unit");
  providers.second().Initialize("game", false);
  providers.third().CacheRewardedVideo("Default");
  providers.Advance(kStep);
  providers.first().ShowRewardedVideo();
  providers.Advance(kStep);
  providers.second().Show("rewardedVideo",
                          [&](VideoResult r) { secondFinished += r == VideoResult::Finished; });
  providers.Advance(kStep);
  providers.third().ShowRewardedVideo("Default");
  providers.Advance(kStep);
  // One more step than the video needs, giving a late second reward the chance to be counted.
  providers.Advance(kStep);
  EXPECT_EQ(firstRewards, 1);
  EXPECT_EQ(secondFinished, 1);
  EXPECT_EQ(thirdRewards, 1);
}

TEST(VideoProvidersWorldTest, InstalledProvidersRunOnRealTimeWhileTheGameIsPaused) {
  testing_support::TestWorld t;
  auto presenter = std::make_unique<HeadlessVideoPresenter>();
  VideoProviders& providers = InstallVideoProviders(
      t.world(), std::make_unique<LocalVideoProviders>(
                     Settings({.fillDelay = 1, .fillRate = 1, .outcome = VideoResult::Finished, .length = 2}),
                     std::move(presenter), 3));
  EXPECT_EQ(t.world().Service<VideoProviders>(), &providers);
  std::vector<bool> initialized;
  int rewards = 0;
  // Subscribed after the installation and still expecting one event, so initialization has to be
  // reported later, while the world is stepping.
  providers.third().initialized.Subscribe([&](bool ok) { initialized.push_back(ok); });
  providers.third().rewardedVideoCompleted.Subscribe([&](std::string, int) { ++rewards; });
  // Stops game time; from here on, loading and playing can progress on real time alone.
  Time::SetTimeScale(0);
  providers.third().SetAutoCacheAds(true);
  providers.third().CacheRewardedVideo("Default");
  t.StepSeconds(1.1);
  ASSERT_TRUE(providers.third().HasRewardedVideo("Default"));
  providers.third().ShowRewardedVideo("Default");
  // Covers the two-second video but not a further one-second fill after it, which is why nothing
  // is ready again yet.
  t.StepSeconds(2.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_FALSE(providers.third().HasRewardedVideo("Default"));
  // Long enough for another fill delay of one second. No new request is made, so the video must
  // come from automatic caching.
  t.StepSeconds(1.1);
  EXPECT_TRUE(providers.third().HasRewardedVideo("Default")) << "cached again by itself";
}

TEST(DummyVideoProvidersTest, LoadShowAndPayNothing) {
  testing_support::TestWorld t;
  VideoProviders& providers = InstallVideoProviders(t.world(), std::make_unique<DummyVideoProviders>());
  // Shared by the five subscriptions below: the test expects silence, so it does not matter which
  // one breaks it.
  int events = 0;
  providers.first().rewardEarned.Subscribe([&](std::string, int) { ++events; });
  providers.first().videoEnded.Subscribe([&](VideoResult) { ++events; });
  providers.third().initialized.Subscribe([&](bool) { ++events; });
  providers.third().rewardedVideoCompleted.Subscribe([&](std::string, int) { ++events; });
  providers.third().videoEnded.Subscribe([&](std::string, VideoResult) { ++events; });
  providers.first().RequestRewardedVideo("", "unit");
  providers.second().Initialize("game", false);
  providers.third().CacheRewardedVideo("Default");
  t.StepSeconds(3);
  EXPECT_FALSE(providers.first().IsRewardedVideoReady());
  EXPECT_FALSE(providers.second().IsInitialized());
  EXPECT_FALSE(providers.second().IsReady("rewardedVideo"));
  EXPECT_FALSE(providers.third().HasRewardedVideo("Default"));
  EXPECT_EQ(providers.FirstReady(), VideoNetwork::None);
  int results = 0;
  providers.first().ShowRewardedVideo();
  // Unlike the local providers, which answer a refused show with Failed, the dummy never calls
  // back. Code that waits for a result gets none here.
  providers.second().Show("rewardedVideo", [&](VideoResult) { ++results; });
  providers.third().ShowRewardedVideo("Default");
  t.StepSeconds(3);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(results, 0);
  EXPECT_TRUE(providers.settings().first.otherUnitId.empty()) << "no identifiers to take";
}

}  // namespace
}  // namespace engine
