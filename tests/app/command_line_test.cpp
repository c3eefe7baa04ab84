#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/frame_clock.h"

using app::CommandLine;

namespace {

bool Parse(std::vector<const char*> args, CommandLine& out, std::string* error = nullptr) {
  return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLines, ReadEveryOption) {
  CommandLine cl;
  ASSERT_TRUE(Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/save", "--seed", "42", "--dev",
                     "--screenshot-every", "10", "--screenshots", "out"},
                    cl));
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 120);
  EXPECT_EQ(cl.dataDir, "/tmp/save");
  EXPECT_EQ(cl.seed, 42u);
  EXPECT_TRUE(cl.dev);
  EXPECT_EQ(cl.screenshotEvery, 10);
  EXPECT_EQ(cl.screenshotsDir, "out");

  CommandLine plain;
  ASSERT_TRUE(Parse({}, plain));
  EXPECT_FALSE(plain.headless);
  EXPECT_EQ(plain.frames, -1) << "runs until the window closes";
  EXPECT_FALSE(plain.seed.has_value());
  EXPECT_FALSE(plain.wantsScreenshots());
}

TEST(CommandLines, GiveTheOtherScreenshotOptionItsDefault) {
  CommandLine onlyDir, onlyEvery;
  ASSERT_TRUE(Parse({"--screenshots", "shots"}, onlyDir));
  EXPECT_EQ(onlyDir.screenshotEvery, CommandLine::kDefaultScreenshotEvery);
  ASSERT_TRUE(Parse({"--screenshot-every", "5"}, onlyEvery));
  EXPECT_EQ(onlyEvery.screenshotsDir, CommandLine::kDefaultScreenshotsDir);
}

TEST(CommandLines, RejectUnknownOptionsAndBadValuesWithoutChangingTheResult) {
  const std::vector<std::vector<const char*>> bad = {
      {"--fullscreen"}, {"--frames"},        {"--frames", "ten"},         {"--frames", "-1"},
      {"--seed", "-3"}, {"--frames", "12x"}, {"--screenshot-every", "0"}, {"--data-dir", ""},
      {"headless"},
  };
  for (const auto& args : bad) {
    CommandLine cl;
    cl.frames = 7;
    std::string error;
    EXPECT_FALSE(Parse(args, cl, &error)) << args[0];
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(cl.frames, 7);
  }
}

TEST(FramePacing, KeepsTheCadenceAndStartsAfreshAfterAStall) {
  app::FramePacer pacer;
  struct Step {
    double now, wait;
  };
  // At 10 frames per second; each frame starts at now + wait.
  const Step steps[] = {
      {0.0, 0.0},                // the first frame starts at once; the next is due at 0.1
      {0.03, 0.07},              // early: wait for 0.1
      {0.13, 0.07},              // wait for 0.2
      {0.35, 0.0},               // late for 0.3 by less than a frame: start now, and 0.4 stays the next slot
      {0.36, 0.04}, {0.9, 0.0},  // a long stall: start afresh, no burst of catch-up frames
      {0.91, 0.09},
  };
  for (const Step& s : steps) EXPECT_NEAR(pacer.WaitBeforeNextFrame(s.now, 10), s.wait, 1e-9) << s.now;
}

}  // namespace
