#include "combat/units/physics_layers.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace {

using engine::LayerMask;
using engine::Physics;

// The engine knows no layer of the game until the game registers its content: then the names the
// fighters' masks use stand for the game's layers, and fighters pass through the pick-ups that rest
// on the floor.
TEST(PhysicsLayers, RegisteringTheContentNamesTheLayersAndSetsWhoPassesWhom) {
  testing_support::TestWorld t;
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  struct Case {
    const char* name;
    int layer;
  } named[] = {{"Default", PhysicsLayers::kDefault},
               {"Enemy", PhysicsLayers::kEnemy},
               {"Player", PhysicsLayers::kHero},
               {"Item", PhysicsLayers::kItem},
               {"Environment", PhysicsLayers::kEnvironment}};
  for (const Case& c : named) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
  for (int numbered : {PhysicsLayers::kAirborne, PhysicsLayers::kPickUp, PhysicsLayers::kDestroying,
                       PhysicsLayers::kPortrait, PhysicsLayers::kFallingEnemy})
    EXPECT_EQ(LayerMask::LayerToName(numbered), "") << numbered;
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(PhysicsLayers::kPickUp, PhysicsLayers::kHero));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(PhysicsLayers::kPickUp, PhysicsLayers::kEnemy));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(PhysicsLayers::kPickUp, PhysicsLayers::kEnvironment));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(PhysicsLayers::kHero, PhysicsLayers::kEnemy));
  // A pick-up's reach is touched by the hero and the floor alone.
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(PhysicsLayers::kCollectable, layer),
              layer != PhysicsLayers::kHero && layer != PhysicsLayers::kEnvironment)
        << layer;
}

}  // namespace
