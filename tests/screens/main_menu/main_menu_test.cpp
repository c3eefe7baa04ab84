#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/card_type.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/menu_game.h"

namespace {

using GC = GameConstants;
using screens_testing::MenuGame;

// The first launch shows the hero pick with the language screen over it; once a hero is picked the
// next launch shows the menu, even with a harder difficulty saved on which chapter 1 never opened.
TEST(MainMenuStart, ShowsTheHeroPickUntilAHeroIsPicked) {
  std::string picked;
  {
    MenuGame first;
    first.Boot();
    EXPECT_TRUE(first.Loaded("Language"));
    EXPECT_TRUE(first.Shown("HeroPick"));
    EXPECT_FALSE(first.Shown("MenuGroup"));
    EXPECT_FALSE(first.Click("Hero2Button")) << "the language screen lies over the pick";
    ASSERT_TRUE(first.Click("ExitButton"));
    first.t.Step();
    ASSERT_TRUE(first.Click("Hero2Button"));
    picked = GC::selectedHero.Get();
    EXPECT_EQ(GC::CurrentModelNumber.Get(), 1);
  }
  EXPECT_EQ(picked, "Skylar");
  MenuGame second;
  GC::selectedHero = picked;
  GC::LevelType = ELevelType::MEDIUM;
  second.Boot();
  ASSERT_TRUE(second.Loaded("Garage")) << "a returning player starts in the garage";
  second.CloseDailyLogin();
  ASSERT_TRUE(second.Click("BackButton"));
  second.t.StepSeconds(0.5);
  ASSERT_TRUE(second.Loaded("MainMenu"));
  EXPECT_TRUE(second.Shown("MenuGroup"));
  EXPECT_FALSE(second.Shown("HeroPick"));
  EXPECT_FALSE(second.Loaded("Language"));
}

// One pick per showing: the first tap saves its hero and leads on, into the first tutorial level
// on the first launch, into chapter select on a later one; a second tap changes nothing.
TEST(MainMenuHeroPick, TheFirstTapSavesItsHeroAndLeadsOn) {
  struct Case {
    int launchesBefore;
    const char* leadsTo;
  };
  for (const Case& c : {Case{0, "Level_0_1"}, Case{1, "ChapterSelect"}}) {
    SCOPED_TRACE(c.leadsTo);
    MenuGame game;
    game.t.store().SetInt(GC::GameLaunchCounterReal.key(), c.launchesBefore);
    game.Boot();
    ASSERT_TRUE(game.Click("ExitButton"));
    game.t.Step();
    ASSERT_TRUE(game.Click("Hero1Button"));
    game.Find("Hero2Button")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(GC::selectedHero.Get(), "Mark");
    EXPECT_EQ(GC::CurrentModelNumber.Get(), 0);
    EXPECT_EQ(GC::CurrentModelType.Get(), static_cast<int>(ECardType::Common));
    EXPECT_TRUE(game.Shown("Confirm")) << "the picked hero's mark";
    game.t.StepSeconds(3);
    EXPECT_TRUE(game.Loaded(c.leadsTo));
  }
}

}  // namespace

namespace {

// The menu's buttons lead where they say: chapter select, or the garage opened on the page asked.
TEST(MainMenuButtons, LeadToChapterSelectAndTheGaragePages) {
  struct Case {
    const char* button;
    const char* scene;
    GC::AllScreens page;
  };
  const Case cases[] = {
      // Chapter select asks for no garage page: the view the garage last opened stays.
      {"ChapterSelectButton", "ChapterSelect", GC::AllScreens::GARAGE_CHARACTER_SELECT},
      {"CharactersButton", "Garage", GC::AllScreens::GARAGE_CHARACTER_SELECT},
      {"AccessoriesButton", "Garage", GC::AllScreens::GARAGE_ACCESSORIES_SELECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MenuGame game;
    GC::selectedHero = "Mark";
    game.Boot();
    game.CloseDailyLogin();
    ASSERT_TRUE(game.Click("BackButton"));
    game.t.StepSeconds(1.5);
    ASSERT_TRUE(game.Click(c.button));
    game.t.StepSeconds(0.5);
    EXPECT_TRUE(game.Loaded(c.scene));
    EXPECT_FALSE(game.Loaded("MainMenu")) << "the menu makes way";
    EXPECT_EQ(GC::selectedScreen.Get(), c.page);
  }
}

}  // namespace
