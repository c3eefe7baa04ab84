#include <gtest/gtest.h>

#include "combat/hero/player_spawn_point.h"
#include "content/content.h"
#include "support/test_world.h"

namespace {

// The hero a level spawns for the saved choice: that hero, or the first hero every player owns, with
// a warning only when a choice was saved and has gone.
TEST(HeroSpawns, TheSavedHeroOrTheFirstDefaultHero) {
  testing_support::TestWorld t;
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  struct Case {
    const char* saved;
    const char* spawned;
    bool warned;
  };
  for (const Case& c : {Case{"", "Mark", false}, Case{"Mark", "Mark", false}, Case{"Nobody", "Mark", true}}) {
    t.log().Clear();
    EXPECT_EQ(PlayerSpawnPoint::HeroTemplateFor(c.saved), c.spawned) << c.saved;
    EXPECT_EQ(t.log().Contains("has no template"), c.warned) << c.saved;
  }
}

}  // namespace
