/*
 * Runs the reward screen inside the booted menus, from boxes waiting in the queue to the return to
 * chapter select. Boxes are committed to the saved queue, the Reward scene is loaded, and each box
 * is paid and removed as it opens, before the player presses anything; Continue then opens the
 * next box or leaves. The tests compare the card, the balances and the queue after stepping past
 * the animations. They also end videos by hand to show that a double is paid only once and only
 * when asked for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ads_test_support.h"
#include "core/flow/scene_loader.h"
#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/services/local_video_providers.h"
#include "garage/rewards/credit.h"
#include "screens/menu_game.h"
#include "screens/reward/ui_reward_handler.h"

namespace {

using GC = GameConstants;
using screens_testing::MenuGame;

const RewardData kWooden(ERewardType::WoddenMysteryBox, 0), kSilver(ERewardType::SilverMysteryBox, 0);
const RewardData kGolden(ERewardType::GoldenMysteryBox, 0);

// The menus started as a player starts them, with the three simulated video networks on (a video is
// ready a second after it is asked for and plays for two).
class RewardScreenTest : public testing::Test {
 protected:
  // The providers go into the world before Boot, so the video networks are already there when the
  // menus start.
  RewardScreenTest() {
    engine::InstallVideoProviders(game.t.world(), std::make_unique<engine::LocalVideoProviders>(
                                                      ads_test::SettingsFor({}),
                                                      std::make_unique<engine::HeadlessVideoPresenter>(), 5));
    game.Boot();
  }
  // Queues boxes as a producer does and brings the screen up over the menus' backdrop.
  void Open(std::initializer_list<RewardData> boxes, bool offerDouble) {
    // All boxes go into one commit, so they reach the queue as a single batch.
    Credit credit;
    for (const RewardData& box : boxes) credit.Queue(box);
    ASSERT_TRUE(credit.Commit());
    // These two must be set before the scene loads: the first decides whether the batch offers a
    // double, the second names the scene to return to.
    GC::showButtons = offerDouble;
    GC::someSceneToTheReward = "ChapterSelect";
    SceneLoader::instance->LoadScene("BG", "Reward", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  }
  // Usable only while the Reward scene is loaded, since the search result is dereferenced without
  // a check.
  UIRewardHandler& screen() { return *game.t.world().FindObjectOfType<UIRewardHandler>(); }
  // BalanceOf gives null for a prize that has no balance, such as an empty chest, so callers rule
  // that out first.
  int BalanceOfPrize() { return Credit::BalanceOf(screen().prize.type)->Get(); }
  std::string CardText() { return screen().cardRewardTextElement->text(); }

  MenuGame game;
};

TEST_F(RewardScreenTest, EachBoxIsPaidAsItOpensAndItsDoubleOnceHoweverManyVideosEnd) {
  Open({kSilver, kWooden}, true);
  game.t.StepSeconds(1.0);
  ASSERT_TRUE(game.Loaded("Reward"));
  EXPECT_EQ(GC::RewardData.Get().size(), 1u) << "the first box left the queue as it opened";
  ASSERT_NE(Credit::BalanceOf(screen().prize.type), nullptr) << "seeded: the first card pays a balance";
  // The prize is already in the balance here. With 25 coins and a prize of 60, paid and
  // finalAmount would be 85, while tempAmount, from which the counter starts, would still be 25.
  const int paid = BalanceOfPrize();
  EXPECT_EQ(screen().finalAmount, paid);
  EXPECT_EQ(screen().tempAmount, paid - screen().prize.amount) << "the counter waits on the old balance";
  EXPECT_EQ(CardText(), "+ " + std::to_string(screen().prize.amount));
  game.t.StepSeconds(2.5);
  ASSERT_TRUE(game.Shown("ContinueButton"));
  ASSERT_TRUE(game.Shown("DoubleButton")) << "the first card of a medal's or a free box's batch";

  ASSERT_TRUE(game.Click("DoubleButton"));
  // The result is not asserted, because the button may already be gone; what counts is that two
  // presses lead to one doubling.
  game.Click("DoubleButton");
  game.t.StepSeconds(3);
  EXPECT_EQ(BalanceOfPrize(), paid + screen().prize.amount) << "the video doubled the card";
  EXPECT_TRUE(game.Shown("Plus"));
  // Reports success twice more, after the double has been paid.
  AdsManager::instance->ADSuccess();
  AdsManager::instance->ADSuccess();
  EXPECT_EQ(BalanceOfPrize(), paid + screen().prize.amount) << "late and repeated successes pay nothing";
  EXPECT_FALSE(game.Shown("DoubleButton"));

  ASSERT_TRUE(game.Click("ContinueButton"));
  EXPECT_FALSE(game.Click("ContinueButton")) << "a second press finds no button";
  game.t.StepSeconds(3.5);
  EXPECT_TRUE(GC::RewardData.Empty());
  EXPECT_TRUE(game.Shown("ContinueButton"));
  EXPECT_FALSE(game.Shown("DoubleButton")) << "only the first card of a batch may be doubled";
  // The second box may hold a prize without a balance. The 0 is then only a filler, as the
  // comparison below is skipped under the same condition.
  const int second = Credit::BalanceOf(screen().prize.type) ? BalanceOfPrize() : 0;
  AdsManager::instance->ADSuccess();
  if (Credit::BalanceOf(screen().prize.type)) {
    EXPECT_EQ(BalanceOfPrize(), second) << "a success nobody asked for pays nothing";
  }

  // The queue is empty now, so this press leaves the screen instead of opening another box.
  ASSERT_TRUE(game.Click("ContinueButton"));
  game.t.StepSeconds(1.5);
  EXPECT_FALSE(game.Loaded("Reward"));
  EXPECT_TRUE(game.Loaded("ChapterSelect")) << "back to the screen that sent the boxes";
}

TEST_F(RewardScreenTest, AnEntryThatIsNoBoxIsSkippedAndAChestWithoutATableOpensEmpty) {
  auto shipped = engine::Assets::Load<ChestDataHandler>(ChestDataHandler::kAssetName);
  ChestDataHandler withoutGolden;
  for (const UIChestData& table : shipped->chestData)
    if (table.chestType != EChestType::Golden) withoutGolden.chestData.push_back(table);
  // Registers the reduced copy under the shipped name, so later loads get it. This has to happen
  // before Open, as the screen draws its first box soon after loading.
  engine::Assets::Register(ChestDataHandler::kAssetName,
                           std::make_shared<const ChestDataHandler>(withoutGolden));
  const int coins = GC::coins, gems = GC::gems, boosts = GC::BoostCount, weapons = GC::WeaponCount;
  // Of the three entries, the coins are passed over and the golden box opens empty, which leaves
  // only the wooden box in the queue.
  Open({RewardData(ERewardType::Coins, 500), kGolden, kWooden}, false);
  game.t.StepSeconds(3.5);
  EXPECT_EQ(screen().prize.type, ERewardType::None);
  EXPECT_FALSE(game.Shown("RewardContainer")) << "an empty chest shows no counter";
  EXPECT_EQ(CardText(), "");
  // The sum covers the four balances at once and also shows that the 500 coins of the skipped
  // entry were not paid out.
  EXPECT_EQ(GC::coins + GC::gems + GC::BoostCount + GC::WeaponCount, coins + gems + boosts + weapons);
  EXPECT_EQ(GC::RewardData.Get().size(), 1u) << "the coins entry and the empty chest both left";
  ASSERT_TRUE(game.Click("ContinueButton"));
  game.t.StepSeconds(3.5);
  EXPECT_NE(screen().prize.type, ERewardType::None) << "the wooden chest has its table";
  ASSERT_TRUE(game.Click("ContinueButton"));
  game.t.StepSeconds(1.5);
  EXPECT_TRUE(game.Loaded("ChapterSelect"));
}

// Boxes a quit left in the queue are opened the next time chapter select comes up.
TEST_F(RewardScreenTest, BoxesLeftPendingByAQuitOpenWhenChapterSelectComesUp) {
  // Only the queue is filled, as after a restart; the test asks for chapter select and never for
  // the reward screen itself.
  ASSERT_TRUE(Credit().Queue(kGolden).Commit());
  GC::selectedHero = "Mark";
  GC::CurrentChapter = 1;
  SceneLoader::instance->LoadScene("BG", "ChapterSelect", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  game.t.StepSeconds(1.5);
  EXPECT_TRUE(game.Loaded("Reward"));
  // The reward screen has taken the place of chapter select, which comes back only after Continue.
  EXPECT_FALSE(game.Loaded("ChapterSelect"));
  EXPECT_TRUE(GC::RewardData.Empty());
  game.t.StepSeconds(2.5);
  EXPECT_FALSE(game.Shown("DoubleButton")) << "a box from an earlier run offers no double";
  ASSERT_TRUE(game.Click("ContinueButton"));
  // With no box left, chapter select now stays instead of giving way to the reward screen again.
  game.t.StepSeconds(1.5);
  EXPECT_TRUE(game.Loaded("ChapterSelect"));
  EXPECT_FALSE(game.Loaded("Reward"));
}

}  // namespace
