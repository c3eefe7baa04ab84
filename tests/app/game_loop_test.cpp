/*
 * Drives the frame loop at three levels: a bare GameLoop over a test world, a whole headless Game
 * started from a command line, and a PlaytestRunner that draws offscreen. Callbacks set before Run
 * record what happens in each frame, and the returned LoopStats are then checked against those
 * records. The Game tests also look at which renderer and video providers the command line led to.
 */
#include "app/game_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/render/dummy_renderer.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/figure_renderer.h"
#include "engine/services/dummy_video_providers.h"
#include "engine/services/local_video_providers.h"
#include "playtest/playtest_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

// Counts the frames and the drawn interfaces the renderer receives.
class CountingRenderer : public engine::DummyRenderer {
 public:
  int draws = 0, presents = 0;
  // Overwritten by each Draw, so after a run it tells of the last frame only.
  size_t lastQuads = 0;
  void Draw(const engine::RenderFrame& frame, const engine::DrawList2D& interface) override {
    ++draws;
    lastQuads = interface.quads.size();
    DummyRenderer::Draw(frame, interface);
  }
  void Present() override { ++presents; }
};

TEST(GameLoops, RunFramesInOrderAndDrawEachWithItsInterface) {
  testing_support::TestWorld t;
  CountingRenderer renderer;
  app::SteppedFrameClock clock;
  app::GameLoop loop(t.world(), renderer, clock);
  std::vector<int64_t> seen;
  loop.beforeFrame = [&](int64_t frame) {
    // Frames count from 1 while the world still holds the number already run: the first call gets
    // 1 with frameCount at 0, the last 45 with 44.
    EXPECT_EQ(t.world().clock().frameCount, frame - 1) << "called before the frame runs";
    seen.push_back(frame);
  };
  loop.buildInterface = [&](engine::DrawList2D& list) {
    EXPECT_TRUE(list.quads.empty()) << "the list starts empty every frame";
    // Two quads a frame: were the list not emptied in between, the last of 45 frames would carry
    // 90 instead of 2.
    list.Add({});
    list.Add({});
  };
  const app::LoopStats stats = loop.Run(45);
  EXPECT_EQ(stats.frames, 45);
  EXPECT_EQ(seen.size(), 45u);
  EXPECT_EQ(seen.back(), 45);
  EXPECT_EQ(renderer.draws, 45);
  EXPECT_EQ(renderer.presents, 45);
  EXPECT_EQ(renderer.lastQuads, 2u);
  EXPECT_NEAR(stats.simulatedSeconds, 1.5, 1e-4) << "headless frames last 1 / 30 s";
  EXPECT_EQ(stats.screenshots, 0);
}

TEST(GameLoops, StopWhenQuitIsRequested) {
  testing_support::TestWorld t;
  engine::DummyRenderer renderer;
  app::SteppedFrameClock clock;
  app::GameLoop loop(t.world(), renderer, clock);
  // With -1 there is no frame limit, so this condition alone ends the run. It tests for equality,
  // so it has to be asked after every frame; a skipped check at 3 would never come true later.
  loop.quitRequested = [&] { return t.world().clock().frameCount == 3; };
  EXPECT_EQ(loop.Run(-1).frames, 3);
}

TEST(HeadlessGames, RunTheSandboxWithoutDrawingWhenNoScreenshotsAreAsked) {
  app::CommandLine cl;
  cl.headless = true;
  cl.frames = 40;
  cl.seed = 7;
  cl.sandbox = "draw";
  cl.dataDir = (std::filesystem::temp_directory_path() / "brawler_headless_test").string();
  std::string error;
  auto game = app::Game::Start(cl, &error);
  ASSERT_NE(game, nullptr) << error;
  EXPECT_NE(dynamic_cast<engine::DummyRenderer*>(&game->renderer()), nullptr);
  EXPECT_EQ(game->window(), nullptr);
  const app::LoopStats stats = game->Run();
  EXPECT_EQ(stats.frames, 40);
  const auto figures = game->world().FindObjectsOfType<engine::FigureRenderer>();
  ASSERT_FALSE(figures.empty());
  // Visibility is worked out even though the dummy renderer puts nothing on a screen.
  EXPECT_TRUE(figures.front()->isVisible()) << "the sandbox's figures stand in the main camera's view";
}

TEST(HeadlessGames, RunWithTheLocalVideoNetworksOrNoneWhenAdsAreOff) {
  const testing_support::TempFolder data;
  for (const char* ads : {"", "instant", "off"}) {
    app::CommandLine cl;
    cl.headless = true;
    cl.frames = 10;
    cl.seed = 7;
    cl.ads = ads;
    // Each mode gets its own subfolder, such as runinstant or runoff, so no run starts from the
    // data of the one before.
    cl.dataDir = (data.path() / (std::string("run") + ads)).string();
    std::string error;
    auto game = app::Game::Start(cl, &error);
    ASSERT_NE(game, nullptr) << error;
    EXPECT_EQ(game->Run().frames, 10) << ads;
    const auto* providers = game->world().Service<engine::VideoProviders>();
    ASSERT_NE(providers, nullptr) << ads;
    if (std::string(ads) == "off")
      EXPECT_NE(dynamic_cast<const engine::DummyVideoProviders*>(providers), nullptr);
    else
      EXPECT_NE(dynamic_cast<const engine::LocalVideoProviders*>(providers), nullptr) << ads;
  }
}

TEST(Playtests, WriteScreenshotsEveryKFramesAndSummariseTheRun) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  const std::filesystem::path& dir = shots.path();
  app::CommandLine cl;
  cl.frames = 25;
  cl.sandbox = "draw";
  cl.screenshotEvery = 10;
  cl.screenshotsDir = dir.string();
  playtest::PlaytestRunner runner(cl);
  // The command line left headless unset; the runner turns it on itself.
  EXPECT_TRUE(runner.commandLine().headless);
  std::vector<int64_t> scripted;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    EXPECT_EQ(&world, engine::World::CurrentOrNull());
    scripted.push_back(frame);
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  EXPECT_EQ(scripted.size(), 25u);
  // 25 frames with a shot every 10 gives frames 10 and 20; the last frame gets none of its own.
  EXPECT_EQ(stats.screenshots, 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "frame_000010.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "frame_000020.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "frame_000025.png"));

  EXPECT_GT(stats.busiestFrameSeconds, 0);
  EXPECT_LT(stats.busiestFrameSeconds, stats.realSeconds);
  // Measured times differ from run to run, so fixed ones replace them before the text is compared.
  // The simulated time stays as run: 25 / 30 s prints as 0.833, and 0.00125 s as 1.25 ms.
  stats.realSeconds = 0.5;
  stats.busiestFrameSeconds = 0.00125;
  EXPECT_EQ(playtest::PlaytestRunner::Summary(stats),
            "playtest: 25 frames, 0.833 s simulated, 0.500 s real, 2 screenshots, busiest frame 1.25 ms");
}

}  // namespace
