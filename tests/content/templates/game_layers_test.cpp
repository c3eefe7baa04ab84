/*
 * Checks that registering the content ties the game's layer names to their numbers, in both
 * directions.
 */
#include "content/templates/game_layers.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/physics/layer_mask.h"
#include "support/test_world.h"

namespace {

using engine::LayerMask;

TEST(GameLayers, AreNamedAtBootAndTheNumberedOnesStayUnnamed) {
  testing_support::TestWorld t;
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Default", 0},      {"Enemy", 8}, {"Player", 9}, {"Item", 10},
               {"Environment", 12}, {"Nope", -1}, {"", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    // An unknown or empty name gives -1, which is no layer, so there is no name to read back.
    if (c.layer >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
  }
  // One bit for each layer: 256 for 8 and 1024 for 10, together 1280.
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Item"}), (1 << 8) | (1 << 10));
  for (int numbered : {1, 11, 20, 24}) EXPECT_EQ(LayerMask::LayerToName(numbered), "") << numbered;
}

}  // namespace
