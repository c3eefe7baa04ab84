/*
 * A credit chains claims, spends, payments and queue entries, and these tests check that Commit
 * writes the whole chain or none of it. Every test builds a TestWorld before it touches
 * GameConstants, so balances begin at known defaults such as 25 coins. Two tests put a SQLite file
 * under the settings and open it again from a second world, to see what was really stored.
 */
#include "garage/rewards/credit.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/saves/game_constants.h"
#include "engine/core/random.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

using GC = GameConstants;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

const RewardData kSilverBox(ERewardType::SilverMysteryBox, 0);

// The claim's flag is the key GetChapterReward reads. Once the first commit has set it, the later
// credits fail as a whole, so neither the box nor the 50 coins is added again.
TEST(CreditTest, AClaimPaysItsGiftOnceHoweverOftenItIsMade) {
  TestWorld t;
  const std::string flag = GC::ChapterRewardKey(1, ELevelType::MEDIUM);
  auto claim = [&] { return Credit().Claim(flag).Queue(kSilverBox).Pay(ERewardType::Coins, 50).Commit(); };
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  EXPECT_FALSE(claim());
  EXPECT_TRUE(GC::GetChapterReward(1, ELevelType::MEDIUM));
  EXPECT_EQ(GC::coins.Get(), 25 + 50);
  ASSERT_EQ(GC::RewardData.Get().size(), 1u);
  EXPECT_EQ(GC::RewardData.Get()[0].RewardType(), ERewardType::SilverMysteryBox);
}

// A refused spend also drops the 1000 coins chained after it: 49 gems against a cost of 50 leave
// 49 gems and 25 coins. A negative cost is refused too.
TEST(CreditTest, ASpendTheBalanceCannotCoverChangesNothing) {
  struct Case {
    int gems, cost;
    bool bought;
  };
  for (const Case c : {Case{49, 50, false}, Case{50, 50, true}, Case{120, 50, true}, Case{10, -5, false}}) {
    TestWorld t;
    GC::gems = c.gems;
    const bool bought = Credit().Spend(GC::gems, c.cost).Add(GC::coins, 1000).Commit();
    EXPECT_EQ(bought, c.bought) << c.gems << " gems, cost " << c.cost;
    EXPECT_EQ(GC::gems.Get(), c.bought ? c.gems - c.cost : c.gems);
    EXPECT_EQ(GC::coins.Get(), c.bought ? 25 + 1000 : 25);
  }
}

TEST(CreditTest, ChangesToOneBalanceAddUpAndRewardKindsFindTheirBalance) {
  TestWorld t;
  Credit credit;
  credit.Pay(ERewardType::RageMeter, 2).Pay(ERewardType::RageMeter, 3).Pay(ERewardType::Accessories, 9);
  // Balance counts changes still pending: 3 stored plus 2 and 3 gives 8, while the stored count
  // stays 3.
  EXPECT_EQ(credit.Balance(GC::BoostCount), 3 + 5);
  EXPECT_EQ(GC::BoostCount.Get(), 3) << "nothing lands before the commit";
  ASSERT_TRUE(credit.Commit());
  EXPECT_EQ(GC::BoostCount.Get(), 8);
  EXPECT_FALSE(credit.Commit()) << "a credit is written once";
  EXPECT_EQ(GC::BoostCount.Get(), 8);
  EXPECT_EQ(Credit::BalanceOf(ERewardType::Weapon), &GC::WeaponCount);
  EXPECT_EQ(Credit::BalanceOf(ERewardType::GoldenMysteryBox), nullptr);
}

TEST(CreditTest, TheQueueOutlivesTheProcessAndHandsOutEachEntryOnce) {
  TempFolder folder;
  const auto file = folder.path() / "settings.db";
  {
    // The inner scope destroys this world before the next one opens the same file, so the queue
    // can only come back from disk.
    TestWorld t;
    engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
    ASSERT_TRUE(Credit().Queue(kSilverBox).Queue(RewardData(ERewardType::WoddenMysteryBox, 0)).Commit());
  }
  TestWorld t;
  engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
  ASSERT_EQ(GC::RewardData.Get().size(), 2u);
  EXPECT_TRUE(Credit().TakeQueueHead().Commit());
  ASSERT_EQ(GC::RewardData.Get().size(), 1u);
  EXPECT_EQ(GC::RewardData.Get()[0].RewardType(), ERewardType::WoddenMysteryBox);
  EXPECT_TRUE(Credit().TakeQueueHead().Commit());
  // With the queue empty there is no head to take, so the commit fails and the chained 10 coins
  // are not paid.
  EXPECT_FALSE(Credit().TakeQueueHead().Pay(ERewardType::Coins, 10).Commit());
  EXPECT_EQ(GC::coins.Get(), 25);
}

TEST(CreditTest, UnreadableQueueEntriesAreLeftOutWithALogLine) {
  TestWorld t;
  // Only 7:0 and 8:2 are kept. The other four each cost a log line: a kind that is no number, a
  // missing amount, an unknown kind, and text after the amount.
  t.store().SetString(GC::RewardData.key(), "7:0;x:1;6;99:0;8:2;6:3junk");
  const std::vector<RewardData> entries = GC::RewardData.Get();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].RewardType(), ERewardType::SilverMysteryBox);
  EXPECT_EQ(entries[1].RewardType(), ERewardType::GoldenMysteryBox);
  EXPECT_EQ(entries[1].Amount(), 2);
  EXPECT_EQ(t.log().Count("unreadable entry"), 4);
}

bool ReadInt(int fd, int& value) { return read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value); }

// A child buys coin packs and claims boxes in a loop on a real file until it is killed; whatever
// point the kill lands on, every pack kept its gems and coins together and every claim its box.
TEST(CreditTest, AKillAtAnyPointKeepsBothSidesOfEveryCreditOrNeither) {
  engine::SeededRandom killPoints(7);
  for (int round = 0; round < 6; ++round) {
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      TestWorld t;
      engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
      GC::gems = 1000000;
      for (int done = 1;; ++done) {
        Credit().Spend(GC::gems, 3).Add(GC::coins, 100).Commit();
        Credit().Claim("claimed" + std::to_string(done)).Queue(kSilverBox).Commit();
        if (write(pipeFds[1], &done, sizeof done) != static_cast<ssize_t>(sizeof done)) _exit(1);
      }
    }
    // The parent must drop its own write end, or the reads after the kill would never see end of
    // file and would block.
    close(pipeFds[1]);
    const int killAfter = killPoints.Range(5, 120);
    int reported = 0, value = 0;
    while (reported < killAfter && ReadInt(pipeFds[0], value)) reported = value;
    // The random pause lets the kill land anywhere in the child's loop, not just after a report.
    usleep(static_cast<useconds_t>(killPoints.Range(0, 3000)));
    kill(child, SIGKILL);
    while (ReadInt(pipeFds[0], value)) reported = value;
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer ended by itself";

    TestWorld t;
    engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
    // The child reports a round after both commits, so the file may be ahead of the last report
    // but never behind it.
    const int packs = (1000000 - GC::gems.Get()) / 3;
    EXPECT_EQ((1000000 - GC::gems.Get()) % 3, 0);
    EXPECT_EQ(GC::coins.Get(), 25 + 100 * packs) << "round " << round;
    EXPECT_GE(packs, reported);
    int claims = 0;
    while (engine::Settings().GetInt("claimed" + std::to_string(claims + 1)) == 1) ++claims;
    EXPECT_EQ(static_cast<int>(GC::RewardData.Get().size()), claims) << "round " << round;
    EXPECT_GE(claims, reported);
  }
}

}  // namespace
