/*
 * Checks that overlap queries see the scene as it is at the moment of the call, without waiting
 * for a physics step. MovingScene runs one step so that the physics world already holds poses that
 * can go out of date. The tests then change transforms, shapes, layers or components and probe
 * single points through At, often at both the old and the new place. The last tests cover queries
 * made during a step, and after steps that moved bodies and their children.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_scene.h"

using engine::Physics;
using engine::QueryTriggers;
using engine::Vector3;
using physics_testing::Names;
using physics_testing::PhysicsScene;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

std::vector<std::string> At(Vector3 point, QueryTriggers triggers = QueryTriggers::Collide) {
  return Names(Physics::OverlapSphere(point, 0.1f, engine::LayerMask::kEverything, triggers));
}

// A static "crate" at x 0 with a "lid" child box 1 above it, and a dynamic "ball" resting at x 5 with a
// "badge" child box 1 above it; one step has run, so Bullet holds every pose once.
class MovingScene : public PhysicsScene {
 public:
  MovingScene() {
    crate = Box("crate", {0, 0, 0}, {1, 1, 1});
    lid = Box("lid", {0, 1, 0}, {1, 0.5f, 1});
    // Attaching keeps the world pose, so the lid stays at y 1. With this position and size it
    // spans y 0.75 to 1.25, clear of the crate's top at 0.5, and a probe can meet one without the
    // other.
    lid->transform().SetParent(&crate->transform());
    ball = Ball("ball", {5, 0, 0});
    // Without gravity or velocity the ball stays at x 5 through the step below, which the expected
    // positions rely on.
    ball->useGravity = false;
    badge = Box("badge", {5, 1, 0}, {0.5f, 0.5f, 0.5f});
    badge->transform().SetParent(&ball->transform());
    Steps(1);
  }
  engine::BoxCollider* crate;
  engine::BoxCollider* lid;
  engine::Rigidbody* ball;
  engine::BoxCollider* badge;
};

struct ChangeCase {
  const char* what;
  std::function<void(MovingScene&)> change;
  // The same point is probed before and after the change. Several cases can be worked out by hand:
  // turning the crate by 90 degrees about z carries the lid from {0, 1, 0} to {-1, 0, 0}, and a
  // depth of 6 reaches z 3, so 2.8 lies inside.
  Vector3 point;
  std::vector<std::string> before, after;
};

TEST(QueriesBetweenSteps, SeeEveryKindOfChangeMadeSinceTheLastQuery) {
  const std::vector<ChangeCase> cases = {
      {"a static collider moved", [](MovingScene& s) { s.crate->transform().SetPosition({0, 0, 3}); },
       {0, 0, 3}, {}, {"crate"}},
      {"a child carried by its moved parent", [](MovingScene& s) { s.crate->transform().SetPosition({0, 0, 3}); },
       {0, 1, 3}, {}, {"lid"}},
      {"a body moved by its transform", [](MovingScene& s) { s.ball->transform().SetPosition({5, 0, -3}); },
       {5, 0, -3}, {}, {"ball"}},
      {"a body's child carried along", [](MovingScene& s) { s.ball->transform().SetPosition({5, 0, -3}); },
       {5, 1, -3}, {}, {"badge"}},
      {"a child turned about its parent",
       [](MovingScene& s) { s.crate->transform().SetRotation(engine::Quaternion::Euler(0, 0, 90)); },
       {-1, 0, 0}, {}, {"lid"}},
      {"a parent scaled", [](MovingScene& s) { s.crate->transform().SetLocalScale({3, 1, 1}); },
       {1.2f, 0, 0}, {}, {"crate"}},
      {"a collider re-parented under a moved object",
       [](MovingScene& s) {
         // The lid keeps its world pose when attached, which puts it at {-5, 1, 0} from the ball.
         // Moving the ball to {5, 0, 4} then carries it to {0, 1, 4}.
         s.lid->transform().SetParent(&s.ball->transform());
         s.ball->transform().SetPosition({5, 0, 4});
       },
       {0, 1, 4}, {}, {"lid"}},
      {"a collider re-parented keeping its local pose",
       [](MovingScene& s) { s.lid->transform().SetParent(&s.ball->transform(), false); }, {5, 1, 0}, {"badge"},
       {"lid", "badge"}},
      {"a box resized", [](MovingScene& s) { s.crate->size = {1, 1, 6}; }, {0, 0, 2.8f}, {}, {"crate"}},
      {"a sphere shrunk", [](MovingScene& s) { s.ball->GetComponent<engine::SphereCollider>()->radius = 0.1f; },
       {5, 0.3f, 0}, {"ball"}, {}},
      {"a centre shifted", [](MovingScene& s) { s.crate->center = {0, 0, -2}; }, {0, 0, -2}, {}, {"crate"}},
      {"a collider added", [](MovingScene& s) { s.Box("new", {9, 0, 0}, {1, 1, 1}); }, {9, 0, 0}, {}, {"new"}},
      {"a collider disabled", [](MovingScene& s) { s.crate->SetEnabled(false); }, {0, 0, 0}, {"crate"}, {}},
      {"a body disabled, its collider left as level geometry",
       [](MovingScene& s) { s.ball->SetEnabled(false); }, {5, 0, 0}, {"ball"}, {"ball"}},
      {"a body made kinematic", [](MovingScene& s) { s.ball->isKinematic = true; }, {5, 0, 0}, {"ball"}, {"ball"}},
      {"a body added under a static collider",
       [](MovingScene& s) {
         // The crate turns from a static collider into part of a body and is then moved. No step
         // runs in between, so the query alone must pick up both changes.
         s.crate->gameObject().AddComponent<engine::Rigidbody>()->useGravity = false;
         s.crate->transform().SetPosition({0, 0, -4});
       },
       {0, 0, -4}, {}, {"crate"}},
      {"an object deactivated", [](MovingScene& s) { s.ball->gameObject().SetActive(false); }, {5, 1, 0}, {"badge"}, {}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps one change from affecting the next.
    MovingScene s;
    // This query does more than confirm the starting state. It runs before the change, so the
    // second query must notice what happened since the last one and cannot profit from being the
    // first.
    EXPECT_THAT(At(c.point), ElementsAreArray(c.before)) << "before the change";
    c.change(s);
    EXPECT_THAT(At(c.point), ElementsAreArray(c.after)) << "after the change";
  }
}

TEST(QueriesBetweenSteps, ReadLayersAndTriggerFlagsAsTheyAreNow) {
  MovingScene s;
  constexpr int kMarked = 7;
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f, 1 << kMarked)), IsEmpty());
  // Neither the layer nor the trigger flag is followed by a step, so the next query must use the
  // new value at once.
  s.crate->gameObject().layer = kMarked;
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f, 1 << kMarked)), ElementsAre("crate"));
  s.crate->isTrigger = true;
  EXPECT_THAT(At({0, 0, 0}, QueryTriggers::Ignore), IsEmpty());
  EXPECT_THAT(At({0, 0, 0}, QueryTriggers::Collide), ElementsAre("crate"));
}

TEST(QueriesBetweenSteps, SeeAColliderResizedWhileOnlyQueriesOfOtherLayersRan) {
  MovingScene s;
  constexpr int kMarked = 7;
  s.crate->gameObject().layer = kMarked;
  s.crate->size = {1, 1, 6};
  // This mask leaves the crate out while its resize is still pending. Skipping the collider must
  // not count as having handled the change, or the next query would still use the old size.
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2.8f}, 0.1f, ~(1 << kMarked))), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2.8f}, 0.1f, 1 << kMarked)), ElementsAre("crate"));
  s.crate->size = {1, 1, 1};
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2.8f}, 0.1f, ~(1 << kMarked))), IsEmpty());
  // The crate was shrunk while its layer was again left out. Back on layer 0 it matches the mask,
  // so a leftover long shape would be found at z 2.8. The last probe, at 0.3, shows that the crate
  // itself is still there.
  s.crate->gameObject().layer = 0;
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2.8f}, 0.1f, ~(1 << kMarked))), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0.3f}, 0.1f, ~(1 << kMarked))), ElementsAre("crate"));
}

// Moves one object back and forth within its FixedUpdate and queries after each move, as a unit that
// checks its reach several times in one step would.
class Shuttle : public engine::Component {
 public:
  std::vector<std::vector<std::string>> seen;
  void FixedUpdate() override {
    // Each move is followed by a probe at the new place and one at its mirror image, where the
    // crate was after the move before. For z 0 the two points coincide, so both probes find it.
    for (float z : {2.0f, -2.0f, 0.0f}) {
      transform().SetPosition({0, 0, z});
      seen.push_back(At({0, 0, z}));
      seen.push_back(At({0, 0, -z}));
    }
  }
};

TEST(QueriesBetweenSteps, FollowAnObjectMovedSeveralTimesWithinOneStep) {
  MovingScene s;
  auto* shuttle = s.crate->gameObject().AddComponent<Shuttle>();
  // One step calls FixedUpdate once, which gives the six results compared below.
  s.Steps(1);
  using Found = std::vector<std::string>;
  EXPECT_THAT(shuttle->seen, ElementsAre(Found{"crate"}, Found{}, Found{"crate"}, Found{}, Found{"crate"},
                                         Found{"crate"}));
}

TEST(QueriesBetweenSteps, SeeWhereTheStepMovedTheBodies) {
  MovingScene s;
  s.ball->SetVelocity({0, 0, 10});
  // Ten steps of 0.02 at speed 10 move the ball 2 units, far enough for the probe at its old place
  // to find nothing.
  s.Steps(10);
  Vector3 at = s.ball->transform().position();
  EXPECT_NEAR(at.z, 2.0f, 0.05f);
  EXPECT_THAT(At(at), ElementsAre("ball"));
  EXPECT_THAT(At(at + Vector3{0, 1, 0}), ElementsAre("badge"));
  EXPECT_THAT(At({5, 0, 0}), IsEmpty());
}

TEST(QueriesBetweenSteps, SeeABodyOnAChildObjectWhereItsMovingParentCarriedIt) {
  MovingScene s;
  engine::BoxCollider* rider = s.Box("rider", {6, 0, 0}, {0.5f, 0.5f, 0.5f});
  // The rider has a body of its own, unlike the badge, and being kinematic it is not driven by
  // forces. It moves here because its parent does.
  rider->gameObject().AddComponent<engine::Rigidbody>()->isKinematic = true;
  rider->transform().SetParent(&s.ball->transform());
  s.ball->SetVelocity({0, 0, 50});
  s.Steps(2);  // a step moves it further than the queries reach
  // Each step moves the ball by 1 unit, while the rider's half size plus the probe's radius is
  // only 0.35. A pose that lagged one step behind would therefore be missed.
  Vector3 at = rider->transform().position();
  EXPECT_NEAR(at.z, 2.0f, 0.05f);
  EXPECT_THAT(At(at), ElementsAre("rider"));
  EXPECT_THAT(At({6, 0, 0}), IsEmpty());
}

}  // namespace
