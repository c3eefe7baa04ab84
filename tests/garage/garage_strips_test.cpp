#include <gtest/gtest.h>

#include "core/catalogue/inventory.h"
#include "engine/ui/rect_transform.h"
#include "garage/hero_button.h"
#include "garage_fixture.h"
#include "support/test_world.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

// A card's scroll target is its place in the strip, never past the strip's end, and never a push the
// wrong way when the cards do not fill the view (a negative end).
TEST(GarageStrips, ScrollTargetsStopAtTheStripsEnd) {
  testing_support::TestWorld t;
  auto* card = engine::GameObject::Create("Card")->AddComponent<HeroButton>();
  struct Case {
    float max;
    int slot;
    float target;
  };
  for (const Case& c : {Case{1940, 6, 1920}, Case{1940, 8, 1940}, Case{-500, 2, 0}, Case{660, 0, 0}}) {
    card->Initialise(c.max, c.slot);
    EXPECT_FLOAT_EQ(card->scrollPositionX, c.target) << c.max << " " << c.slot;
  }
}

// The right arrow scrolls to the card after the last one seen, at 2000 units a second; once the
// last card is on screen the arrow goes.
TEST(GarageStrips, TheRightArrowScrollsToTheNextCardAndGoesAtTheEnd) {
  GarageGame g;
  g.Enter(0, 0);
  g.game.t.StepSeconds(0.2);
  ASSERT_TRUE(g.Shown("ArrowRight"));
  EXPECT_EQ(g.garage().rightSideButtonIndex, 5) << "six cards fill the 1920-wide strip";
  ASSERT_TRUE(g.game.Click("ArrowRight"));
  EXPECT_TRUE(g.garage().arrowTweenActive);
  g.game.t.StepSeconds(0.2);
  EXPECT_TRUE(g.garage().arrowTweenActive) << "660 units take 0.33 s";
  g.game.t.StepSeconds(0.3);
  EXPECT_FALSE(g.garage().arrowTweenActive);
  EXPECT_FLOAT_EQ(g.garage().characterScrollRectContainer->anchoredPosition.x, -660);
  g.game.t.StepSeconds(0.2);
  EXPECT_FALSE(g.Shown("ArrowRight"));
  EXPECT_TRUE(g.Shown("ArrowLeft"));
}

// An unlocked hero not yet seen, off screen to the right, lights the right notification arrow; a tap
// jumps to it, shows the hero, marks it seen and puts the arrows out.
TEST(GarageStrips, TheNotificationArrowJumpsToTheUnseenHero) {
  GarageGame g;
  g.game.t.store().SetInt("JimmyJimmy", 1);
  g.Enter(0, 0);
  g.game.t.StepSeconds(0.2);
  ASSERT_TRUE(g.Shown("ArrowNotificationRight"));
  ASSERT_TRUE(g.game.Click("ArrowNotificationRight"));
  g.game.t.StepSeconds(0.5);
  EXPECT_EQ(g.shownHero().heroName, "Jimmy");
  EXPECT_TRUE(Inventory::instance->ModelData().Find(ECardType::Rare, 1)->ModelNotification());
  EXPECT_EQ(g.garage().notificationCharacterButtonIndex, -1);
  EXPECT_FALSE(g.Shown("ArrowNotificationRight"));
  EXPECT_FALSE(g.Shown("ArrowNotificationLeft"));
  EXPECT_FALSE(g.garage().arrowTweenActive);
}

// An arrow that starts no scroll (no live strip, or an empty one) never stops the cards' tracking.
TEST(GarageStrips, AnArrowThatScrollsNothingLeavesTheTrackingOn) {
  GarageGame g;
  g.Enter(0, 0);
  g.garage().characterPanelActive = false;
  g.garage().accessoryPanelActive = false;
  g.garage().OnClickRightArrowButton();
  EXPECT_FALSE(g.garage().arrowTweenActive);
  // A catalogue without accessories gives an empty accessory strip on the next visit.
  Inventory::instance->accessoryData = {};
  ASSERT_TRUE(g.Click("BackButton"));
  g.game.t.StepSeconds(1.5);
  ASSERT_TRUE(g.Click("CharactersButton"));
  g.game.t.StepSeconds(0.5);
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  EXPECT_TRUE(g.garage().accessoryButtons.empty());
  g.garage().OnClickRightArrowButton();
  g.garage().OnClickLeftArrowButton();
  EXPECT_FALSE(g.garage().arrowTweenActive);
}

}  // namespace
