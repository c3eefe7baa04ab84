/*
 * Checks the static Physics queries (overlaps, capsule checks and raycasts) against scenes whose
 * distances can be worked out by hand, then the layer names and the layer collision matrix. The
 * query tests mostly share QueryScene, a row of colliders along x whose creation order differs
 * from its spatial order, so that results in join order and results sorted by distance cannot be
 * confused. Many tests query without running a step first, so the queries must pick up new or
 * changed colliders themselves. The queries act on the current world rather than on an object
 * passed to them, so a scene must be alive while they run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_scene.h"

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vector3;
using physics_testing::Names;
using physics_testing::PhysicsScene;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The layers the scenes use; the engine names none of them.
constexpr int kEnemyLayer = 8, kItemLayer = 10, kGroundLayer = 12;
// Turns a layer number into the bit that query masks use, so layer 8 gives 256. Masks for several
// layers are joined with a bitwise or.
constexpr int Mask(int layer) { return 1 << layer; }

// A row of unit cubes along x, made out of order, and a trigger sphere at the end:
// "far" at x 4 (enemy layer), "near" at x 0 (layer 0), "mid" at x 2 (enemy layer), "item" at x 6 (item
// layer, trigger).
class QueryScene : public PhysicsScene {
 public:
  // The creation order far, near, mid, item is what the overlap tests expect back, so reordering
  // these calls breaks them. Along x the colliders span -0.5 to 0.5, 1.5 to 2.5, 3.5 to 4.5 and
  // 5.5 to 6.5, leaving gaps one unit wide.
  QueryScene() {
    Box("far", {4, 0, 0}, {1, 1, 1}, kEnemyLayer);
    Box("near", {0, 0, 0}, {1, 1, 1}, 0);
    Box("mid", {2, 0, 0}, {1, 1, 1}, kEnemyLayer);
    engine::GameObject* item = engine::GameObject::Create("item");
    item->layer = kItemLayer;
    item->transform().SetPosition({6, 0, 0});
    item->AddComponent<engine::SphereCollider>()->isTrigger = true;
  }
};

TEST(Queries, OverlapBoxFindsCollidersOfTheMaskInJoinOrder) {
  // The first three cases use a box from x -1 to 7 that covers the whole row, so only the mask and
  // the trigger setting change the result. The fourth spans 0.6 to 1.4 and fits in the gap between
  // near and mid.
  struct Case {
    Vector3 center, half;
    Quaternion rotation;
    int mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
  } cases[] = {
      {{3, 0, 0},
       {4, 1, 1},
       Quaternion::identity(),
       LayerMask::kEverything,
       QueryTriggers::Collide,
       {"far", "near", "mid", "item"}},
      {{3, 0, 0},
       {4, 1, 1},
       Quaternion::identity(),
       Mask(kEnemyLayer),
       QueryTriggers::Collide,
       {"far", "mid"}},
      {{3, 0, 0},
       {4, 1, 1},
       Quaternion::identity(),
       LayerMask::kEverything,
       QueryTriggers::Ignore,
       {"far", "near", "mid"}},
      {{1, 0, 0},
       {0.4f, 0.4f, 0.4f},
       Quaternion::identity(),
       LayerMask::kEverything,
       QueryTriggers::Collide,
       {}},
      // A long thin box along x reaches from near to mid; turned upright it only meets near.
      {{1, 0, 0},
       {1.2f, 0.1f, 0.1f},
       Quaternion::identity(),
       LayerMask::kEverything,
       QueryTriggers::Collide,
       {"near", "mid"}},
      {{0.2f, 0, 0},
       {1.2f, 0.1f, 0.1f},
       Quaternion::Euler(0, 0, 90),
       LayerMask::kEverything,
       QueryTriggers::Collide,
       {"near"}},
  };
  QueryScene s;
  for (const Case& c : cases)
    EXPECT_THAT(Names(Physics::OverlapBox(c.center, c.half, c.rotation, c.mask, c.triggers)),
                ElementsAreArray(c.expected))
        << c.center.x << " " << c.half.x;
}

TEST(Queries, OverlapSphereReachesAsFarAsItsRadius) {
  QueryScene s;
  // The gap around x 1 runs from 0.5 to 1.5, so a radius of 0.45 stays inside it and 0.6 reaches
  // both cubes.
  EXPECT_THAT(Names(Physics::OverlapSphere({1, 0, 0}, 0.45f)), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapSphere({1, 0, 0}, 0.6f)), ElementsAre("near", "mid"));
  // This sphere spans 4.4 to 5.6 and also touches far, which the mask leaves out. The item is
  // found although it is a trigger, because no trigger setting is passed and the default includes
  // triggers.
  EXPECT_THAT(Names(Physics::OverlapSphere({5, 0, 0}, 0.6f, Mask(kItemLayer))), ElementsAre("item"));
}

TEST(Queries, CheckCapsuleTellsAUnitStandingOnTheFloorFromOneInTheAir) {
  PhysicsScene s;
  s.Box("ground", {0, -0.5f, 0}, {20, 1, 20}, kGroundLayer);
  int ground = Mask(kGroundLayer);
  // The two points are the centres of the end spheres, so the capsule reaches 0.2 below the feet.
  // With the ground's top at y 0, feet at 0.15 reach down to -0.05 and count as grounded, while
  // feet at 0.25 stop at 0.05 and do not.
  auto grounded = [&](Vector3 feet, int mask) {
    return Physics::CheckCapsule(feet + Vector3(0, 0.1f, 0), feet, 0.2f, mask);
  };
  EXPECT_TRUE(grounded({0, 0, 0}, ground));
  EXPECT_TRUE(grounded({0, 0.15f, 0}, ground));
  EXPECT_FALSE(grounded({0, 0.25f, 0}, ground));
  EXPECT_FALSE(grounded({0, 0, 0}, Mask(kEnemyLayer) | Mask(kItemLayer)));
  // A capsule lying along x between two sphere centres.
  EXPECT_TRUE(Physics::CheckCapsule({-30, 0.1f, 0}, {-9.9f, 0.1f, 0}, 0.2f, ground));
  // The ground's edge is at x -10. The end sphere here reaches only -10.1, while the one above,
  // centred at -9.9, lies over the ground.
  EXPECT_FALSE(Physics::CheckCapsule({-30, 0.1f, 0}, {-10.3f, 0.1f, 0}, 0.2f, ground));
}

TEST(Queries, RaycastReturnsTheNearestHitOfTheMaskWithinItsLength) {
  struct Case {
    // The direction need not have unit length, and distances are still world units: the case with
    // {3, 0, 0} expects 6.5, the way from x -5 to mid's face at 1.5.
    Vector3 origin, direction;
    float length;
    int mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr for a miss
    float distance;
    Vector3 normal;
  } cases[] = {
      {{-5, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       LayerMask::kEverything,
       QueryTriggers::Collide,
       "near",
       4.5f,
       {-1, 0, 0}},
      {{-5, 0, 0},
       {3, 0, 0},
       Physics::kInfinity,
       Mask(kEnemyLayer),
       QueryTriggers::Collide,
       "mid",
       6.5f,
       {-1, 0, 0}},
      {{-5, 0, 0}, {1, 0, 0}, 4.4f, LayerMask::kEverything, QueryTriggers::Collide, nullptr, 0, {}},
      {{10, 0, 0}, {-1, 0, 0}, 100, LayerMask::kEverything, QueryTriggers::Collide, "item", 3.5f, {1, 0, 0}},
      {{10, 0, 0}, {-1, 0, 0}, 100, LayerMask::kEverything, QueryTriggers::Ignore, "far", 5.5f, {1, 0, 0}},
      {{2, 5, 0}, {0, -1, 0}, 10, LayerMask::kEverything, QueryTriggers::Collide, "mid", 4.5f, {0, 1, 0}},
      // Starting inside near, the ray does not hit near itself.
      {{0, 0, 0}, {1, 0, 0}, 10, LayerMask::kEverything, QueryTriggers::Collide, "mid", 1.5f, {-1, 0, 0}},
  };
  QueryScene s;
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, c.length, c.mask, &hit, c.triggers);
    // A wrong hit or miss ends the test here, because the checks below would read a hit that was
    // never filled in or compare a name with a null pointer.
    ASSERT_EQ(found, c.expected != nullptr) << c.origin.x << " " << c.direction.x;
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The hit point must lie on the ray at the expected distance, so the direction is normalised
    // first. For {3, 0, 0} this gives -5 + 6.5 = 1.5.
    EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * c.distance)).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-3f) << c.expected;
  }
}

TEST(Queries, RaycastLeavesOutTheIgnoredObjectAndItsChildren) {
  QueryScene s;
  engine::GameObject* unit = engine::GameObject::Find("near");
  engine::GameObject* arm = engine::GameObject::Create("arm");
  arm->transform().SetParent(&unit->transform());
  arm->transform().SetPosition({1.2f, 0, 0});
  // The arm spans x 0.9 to 1.5, between the unit's cube and mid, so a ray that left out only the
  // unit itself would stop at the arm.
  arm->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerMask::kEverything, &hit));
  EXPECT_EQ(hit.collider->gameObject().name, "near");
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerMask::kEverything, &hit, QueryTriggers::Collide,
                               unit));
  EXPECT_EQ(hit.collider->gameObject().name, "mid") << "neither the unit nor its arm";
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  // A length of 6 ends at x 1, past the faces of near and arm but short of mid, so with both left
  // out nothing remains. The hit pointer may be null when only the answer matters.
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 6, LayerMask::kEverything, nullptr, QueryTriggers::Collide,
                                unit));
}

TEST(Queries, RaycastAllReturnsEveryHitNearestFirst) {
  QueryScene s;
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& h : Physics::RaycastAll({-5, 0, 0}, {1, 0, 0})) {
    names.push_back(h.collider->gameObject().name);
    distances.push_back(h.distance);
  }
  EXPECT_THAT(names, ElementsAre("near", "mid", "far", "item"));
  EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));
  // A length of 7 ends at x 2, inside mid and short of far, so only near and mid count.
  EXPECT_EQ(
      Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 7, LayerMask::kEverything, QueryTriggers::Ignore).size(),
      2u);
}

TEST(Queries, SeeTransformsMovedAndCollidersResizedSinceTheLastStep) {
  QueryScene s;
  s.Steps(1);
  // The step has already given the physics world the old poses, so the queries below must notice
  // changes made after it. Using at(0) makes an empty result throw instead of reading past the
  // end.
  Collider* far = Physics::OverlapSphere({4, 0, 0}, 0.1f).at(0);
  far->transform().SetPosition({4, 0, 10});
  EXPECT_THAT(Names(Physics::OverlapSphere({4, 0, 0}, 0.1f)), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapSphere({4, 0, 10}, 0.1f)), ElementsAre("far"));

  EXPECT_THAT(Names(Physics::OverlapSphere({2, 1.2f, 0}, 0.1f)), IsEmpty());
  auto* mid = Physics::OverlapSphere({2, 0, 0}, 0.1f).at(0);
  // The cast holds because mid was made by Box. The new height reaches y 1.5 instead of 0.5, so
  // the probe at 1.2 now touches it.
  static_cast<engine::BoxCollider*>(mid)->size = {1, 3, 1};
  EXPECT_THAT(Names(Physics::OverlapSphere({2, 1.2f, 0}, 0.1f)), ElementsAre("mid"));
  mid->gameObject().layer = 0;
  EXPECT_THAT(Names(Physics::OverlapSphere({2, 1.2f, 0}, 0.1f, Mask(kEnemyLayer))), IsEmpty());
}

TEST(Queries, FindNothingAndSaySoWithoutAPhysicsWorld) {
  // A plain TestWorld has no physics world installed, unlike PhysicsScene. The query must then
  // report a miss and log the reason.
  testing_support::TestWorld t;
  engine::GameObject::Create("box")->AddComponent<engine::BoxCollider>();
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(t.log().Contains("without an installed physics world"));
}

TEST(Layers, AWorldKnowsOnlyTheNamesHandedToIt) {
  testing_support::TestWorld t;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) EXPECT_EQ(LayerMask::LayerToName(layer), "");
  // Names that no layer carries add no bits, so the mask is 0 rather than an error.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy"}), 0);
  LayerMask::SetLayerName(kEnemyLayer, "Enemy");
  LayerMask::SetLayerName(9, "Player");
  LayerMask::SetLayerName(kItemLayer, "Item");
  // Layers run from 0 to kLayerCount - 1, so this number is one too high. The call has no effect,
  // and the table below expects the name to be unknown.
  LayerMask::SetLayerName(LayerMask::kLayerCount, "Beyond");
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Enemy", 8}, {"Player", 9}, {"Item", 10}, {"Beyond", -1}, {"Nope", -1}, {"", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    if (c.layer >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
  }
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Item"}), (1 << 8) | (1 << 10));
  // An unknown name is skipped without spoiling the rest of the mask.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Nope"}), 1 << 9);
  EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Player"})).Contains(9));
  EXPECT_FALSE(LayerMask(LayerMask::GetMask({"Player"})).Contains(8));
  // Giving a layer another name also removes the old one from lookup.
  LayerMask::SetLayerName(9, "");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

TEST(Layers, NamesAndTheMatrixStartAfreshInEveryWorld) {
  {
    // The inner scope ends the first world before the second is made, so anything that survived
    // would have to live outside a world.
    testing_support::TestWorld t;
    LayerMask::SetLayerName(20, "Projectile");
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_EQ(LayerMask::NameToLayer("Projectile"), 20);
    // The pair was set as 8 and 9 and is read as 9 and 8, since the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  }
  testing_support::TestWorld t;
  EXPECT_EQ(LayerMask::NameToLayer("Projectile"), -1);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
}

}  // namespace
