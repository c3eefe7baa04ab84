/*
 * Checks how soak options are read, which plays they expand to and how memory growth is reckoned.
 * Parse fills a SoakOptions, from which SoakRunner lists its plays; the report test needs neither
 * and fills a SoakReport by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soak/soak_options.h"
#include "soak/soak_runner.h"

namespace {

using soak::SoakOptions;

TEST(SoakOptionsTest, ReadSeedRangesLevelListsAndLimits) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    uint64_t first, last;
    // Both no --levels and "all" expect 0, so Parse leaves the list empty for "all" instead of
    // filling it in.
    std::size_t levels;
  };
  const Case cases[] = {
      {{}, true, 1, 20, 0},
      {{"--seeds", "3-9", "--levels", "1_1,1_4", "--limit", "90"}, true, 3, 9, 2},
      {{"--seeds", "7"}, true, 7, 7, 0},
      {{"--levels", "all"}, true, 1, 20, 0},
      {{"--seeds", "9-3"}, false, 0, 0, 0},
      {{"--seeds", "x"}, false, 0, 0, 0},
      {{"--levels", "1_1,oops"}, false, 0, 0, 0},
      {{"--limit", "0"}, false, 0, 0, 0},
      {{"--limit"}, false, 0, 0, 0},
      {{"--frames", "10"}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SoakOptions options;
    std::string error;
    const bool ok = SoakOptions::Parse(static_cast<int>(c.args.size()), c.args.data(), options, &error);
    const std::string line = c.args.empty() ? "(none)" : std::string(c.args[0]) + " ...";
    ASSERT_EQ(ok, c.ok) << line << ": " << error;
    if (!ok) {
      EXPECT_FALSE(error.empty()) << line;
      continue;
    }
    EXPECT_EQ(options.firstSeed, c.first) << line;
    EXPECT_EQ(options.lastSeed, c.last) << line;
    EXPECT_EQ(options.levels.size(), c.levels) << line;
  }
}

TEST(SoakOptionsTest, EveryLevelIsPlayedOncePerSeedSeedBySeed) {
  SoakOptions options;
  const char* args[] = {"--seeds", "4-5", "--levels", "1_2,0_1"};
  std::string error;
  ASSERT_TRUE(SoakOptions::Parse(4, args, options, &error)) << error;
  const std::vector<soak::Play> plays = soak::SoakRunner(options).Plays();
  // Two seeds by two levels, the seed changing slowest: 4 with 1_2, 4 with 0_1, 5 with 1_2, 5 with
  // 0_1.
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[0].level.Name(), "1_2");
  EXPECT_EQ(plays[1].level.Name(), "0_1");
  EXPECT_EQ(plays[1].seed, 4u);
  EXPECT_EQ(plays[2].seed, 5u);
}

TEST(SoakReportTest, GrowthIsMeasuredFromTheTenthPlayOnTheHeapWhereItIsKnown) {
  soak::SoakReport report;
  // Warming up, the first ten plays grow fast; from then on 2 KB a play.
  for (int play = 1; play <= 110; ++play) {
    // Play 10 gives 1,000,000 bytes and play 110 gives 1,200,000, so 200,000 per 100 plays;
    // counted from play 1 at 550,000 it would come out near 596,000. The resident size stays flat,
    // so measuring that here would give 0.
    const uint64_t heap = play <= 10 ? 500'000u + 50'000u * play : 1'000'000u + 2'000u * (play - 10);
    report.memory.push_back({play, heap, 9'000'000});
  }
  EXPECT_DOUBLE_EQ(report.GrowthPer100Plays(), 200'000);
  for (soak::MemorySample& sample : report.memory) {
    sample.residentBytes = sample.heapBytes;
    sample.heapBytes = 0;
  }
  EXPECT_DOUBLE_EQ(report.GrowthPer100Plays(), 200'000) << "the resident size stands in for an unknown heap";
}

}  // namespace
