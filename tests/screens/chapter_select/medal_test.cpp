#include <gtest/gtest.h>

#include <functional>

#include "core/catalogue/inventory.h"
#include "core/saves/game_constants.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "garage/garage.h"
#include "garage/hero_button.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/chapter_select/ui_medal_handler.h"
#include "screens/menu_game.h"
#include "screens/ui_click.h"
#include "support/kill_at_random.h"
#include "support/temp_folder.h"

namespace {

using GC = GameConstants;
using screens_testing::MenuGame;

std::shared_ptr<const ModelData> Hero(const std::string& name) {
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare})
    for (const auto& card : Inventory::instance->ModelData().Of(type))
      if (card->modelName == name) return card;
  return nullptr;
}

// A returning player in chapter 1 with the given medals of chapter 1 earned, at chapter select.
struct MedalGame {
  explicit MedalGame(std::initializer_list<ELevelType> earned) {
    GC::selectedHero = "Mark";
    GC::CurrentChapter = 1;
    for (ELevelType type : earned) GC::SetChapterRewardState(1, type);
    game.Boot();
    game.OpenChapterSelect();
  }
  UIMedalHandler& medals() { return *game.t.world().FindObjectOfType<UIMedalHandler>(); }

  MenuGame game;
};

// Each medal, once earned, is claimed with its gift in the same save as chapter select comes up;
// however often its button is pressed and however often the screen refreshes, it pays once, and
// when its animation ends the player is taken to the gift.
TEST(MedalTest, EachMedalPaysItsGiftOnceAndLeadsToIt) {
  struct Case {
    ELevelType medal;
    const char* leadsTo;
    ERewardType box;
  } cases[] = {{ELevelType::EASY, "Rate", ERewardType::None},
               {ELevelType::MEDIUM, "Reward", ERewardType::SilverMysteryBox},
               {ELevelType::HARD, "Reward", ERewardType::GoldenMysteryBox},
               {ELevelType::INSANE, "Garage", ERewardType::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(LevelTypeName(c.medal));
    MedalGame m({c.medal});
    const int medal = static_cast<int>(c.medal);
    auto gifts = [&] {
      EXPECT_TRUE(GC::GetChapterReward(1, c.medal));
      EXPECT_EQ(GC::CurrentChapter.Get(), c.medal == ELevelType::EASY ? 2 : 1);
      const auto queue = GC::RewardData.Get();
      EXPECT_EQ(queue.size(), c.box == ERewardType::None ? 0u : 1u);
      if (!queue.empty()) {
        EXPECT_EQ(queue[0].RewardType(), c.box);
      }
      EXPECT_EQ(Hero("Dan")->ModelUnlocked(), c.medal == ELevelType::INSANE);
    };
    gifts();
    m.game.t.store().SimulateCrash();
    gifts();  // the claim and its gift were saved at once, together
    EXPECT_EQ(m.medals().medalCountTextElement->text(), "1/4");
    EXPECT_TRUE(m.game.Shown("BlockMask")) << "nothing else can be pressed during the claim";
    EXPECT_FALSE(screens_testing::ClickOnScreen(m.game.t, m.medals().medalReward[medal].Get()));
    for (int press = 0; press < 3; ++press) {
      m.medals().OnLevel1RewardButtonClick();
      m.medals().OnLevel4RewardButtonClick();
    }
    m.game.t.StepSeconds(1);
    gifts();
    m.game.t.StepSeconds(3);
    EXPECT_TRUE(m.game.Loaded(c.leadsTo));
    if (c.medal == ELevelType::EASY) {
      EXPECT_TRUE(m.game.Loaded("ChapterSelect"));
      EXPECT_FALSE(m.game.Shown("BlockMask"));
      m.medals().UpdateMedalData();
    }
    if (c.box != ERewardType::None) {
      EXPECT_EQ(GC::someSceneToTheReward.Get(), "ChapterSelect");
      EXPECT_FALSE(m.game.Loaded("ChapterSelect"));
    }
    if (c.medal == ELevelType::INSANE) {
      // The garage takes the hand-off: it shows the won hero's card, then clears it.
      ASSERT_TRUE(Garage::instance);
      const int won = Garage::instance->rewardButtonIndex;
      ASSERT_GE(won, 0);
      ASSERT_LT(won, static_cast<int>(Garage::instance->heroButtonList.size()));
      EXPECT_EQ(Garage::instance->heroButtonList[static_cast<size_t>(won)].Get()->modelData, Hero("Dan"));
      EXPECT_EQ(GC::TempModelNumber.Get(), -1);
    }
    EXPECT_TRUE(GC::GetChapterReward(1, c.medal));
    EXPECT_EQ(GC::CurrentChapter.Get(), c.medal == ELevelType::EASY ? 2 : 1) << "paid once";
  }
}

TEST(MedalTest, ARefreshClaimsOneMedalAtATimeAndNothingInTheTutorial) {
  {
    MedalGame m({ELevelType::EASY, ELevelType::MEDIUM});
    EXPECT_EQ(m.medals().medalCountTextElement->text(), "2/4");
    EXPECT_TRUE(GC::GetChapterReward(1, ELevelType::EASY));
    EXPECT_FALSE(GC::GetChapterReward(1, ELevelType::MEDIUM)) << "the MEDIUM medal waits for a later refresh";
    EXPECT_TRUE(GC::RewardData.Empty());
    // A refresh during the claim stops its animation but neither pays again nor leaves the screen blocked.
    GC::CurrentChapter = 1;
    m.medals().UpdateMedalData();
    EXPECT_TRUE(GC::GetChapterReward(1, ELevelType::MEDIUM));
    EXPECT_EQ(GC::CurrentChapter.Get(), 1);
    ASSERT_EQ(GC::RewardData.Get().size(), 1u);
  }
  MedalGame tutorial({});
  GC::CurrentChapter = 0;
  GC::SetChapterRewardState(0, ELevelType::EASY);
  tutorial.medals().UpdateMedalData();
  EXPECT_FALSE(GC::GetChapterReward(0, ELevelType::EASY));
  EXPECT_EQ(GC::CurrentChapter.Get(), 0);
}

// Chapter select claiming a MEDIUM medal in one chapter after another on a real save file, killed at a
// random moment: every medal the reopened save holds as claimed has its box in the queue, and no box
// is there without its claim.
TEST(MedalTest, AKillDuringAClaimKeepsTheClaimAndItsBoxTogether) {
  engine::SeededRandom killPoints(5);
  for (int round = 0; round < 3; ++round) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "settings.db";
    const int told = testing_support::RunUntilKilled(
        [&](const std::function<void(int)>& tell) {
          MenuGame game;
          engine::InstallSettings(game.t.world(), engine::SqliteSettingsStore::Open(file));
          GC::selectedHero = "Mark";
          GC::CurrentChapter = 1;
          GC::SetChapterReward(1, ELevelType::EASY);
          game.Boot();
          game.OpenChapterSelect();
          UIMedalHandler* medals = game.t.world().FindObjectOfType<UIMedalHandler>();
          if (!medals) return;
          for (int chapter = 1;; ++chapter) {
            GC::CurrentChapter = chapter;
            GC::SetChapterRewardState(chapter, ELevelType::MEDIUM);
            medals->UpdateMedalData();
            tell(chapter);
          }
        },
        killPoints.Range(3, 60), killPoints.Range(0, 5000));
    ASSERT_GE(told, 0) << "the claimer stopped by itself";

    testing_support::TestWorld t;
    engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
    int claimed = 0;
    while (GC::GetChapterReward(claimed + 1, ELevelType::MEDIUM)) ++claimed;
    EXPECT_GE(claimed, told);
    EXPECT_EQ(static_cast<int>(GC::RewardData.Get().size()), claimed) << "round " << round;
  }
}

}  // namespace
