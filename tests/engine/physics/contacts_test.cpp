/*
 * Runs small scenes for a fixed number of steps and checks which contact callbacks arrive, on
 * which objects and in what order. Most tests attach ContactJournal components that share one
 * vector, so the lines of several objects interleave in the order the callbacks ran. A pair's
 * callbacks follow the order in which the colliders were made, so the creation order inside a test
 * is part of what it checks. The layer tests at the end use no journal and judge by the height at
 * which a body ends up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics_scene.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_testing::ContactJournal;
using physics_testing::PhysicsScene;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The journal with repeated entries dropped, so many steps of stay read as one line.
std::vector<std::string> Folded(const std::vector<std::string>& journal) {
  // Entries keep the order of their first appearance, so Enter, Stay, Stay, Exit folds to Enter,
  // Stay, Exit. A second Enter after an Exit is dropped as well, so a folded journal cannot show
  // that something happened only once.
  std::vector<std::string> out;
  for (const auto& line : journal)
    if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
  return out;
}

// With gravity off the ball keeps a straight line and its given speed, so its path can be worked
// out as velocity times 0.02 times the number of steps.
Rigidbody* Drifting(PhysicsScene& s, const std::string& name, Vector3 at, Vector3 velocity) {
  Rigidbody* ball = s.Ball(name, at);
  ball->useGravity = false;
  ball->SetVelocity(velocity);
  return ball;
}

TEST(Contacts, TriggerPassedThroughReportsEnterStayExitToBothSides) {
  PhysicsScene s;
  std::vector<std::string> journal;
  engine::BoxCollider* zone = s.Box("zone", {0, 0, 0}, {1, 4, 4});
  zone->isTrigger = true;
  zone->gameObject().AddComponent<ContactJournal>(&journal, "zone");
  // The zone spans x -0.5 to 0.5 and the ball's radius is 0.5, so they overlap while the ball's
  // centre is between -1 and 1. At 0.1 per step, 60 steps carry it from -3 to 3, right through the
  // zone, with about 20 steps of overlap to fold.
  Rigidbody* ball = Drifting(s, "ball", {-3, 0, 0}, {5, 0, 0});
  ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(60);
  EXPECT_THAT(Folded(journal),
              ElementsAre("zone.TriggerEnter:ball", "ball.TriggerEnter:zone", "zone.TriggerStay:ball",
                          "ball.TriggerStay:zone", "zone.TriggerExit:ball", "ball.TriggerExit:zone"));
  EXPECT_NEAR(ball->velocity().x, 5, 1e-4f) << "a trigger does not stop what passes through";
}

TEST(Contacts, LandingReportsCollisionWithContactDataThenStayThenExitWhenLifted) {
  PhysicsScene s;
  std::vector<std::string> journal;
  auto* floorJournal = s.Floor()->gameObject().AddComponent<ContactJournal>(&journal, "floor");
  Rigidbody* ball = s.Ball("ball", {1, 2, 0});
  auto* ballJournal = ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(60);
  EXPECT_THAT(Folded(journal), ElementsAre("floor.CollisionEnter:ball", "ball.CollisionEnter:floor",
                                           "floor.CollisionStay:ball", "ball.CollisionStay:floor"));
  const engine::Collision& hit = ballJournal->lastCollision;
  EXPECT_EQ(hit.collider->gameObject().name, "floor");
  // The floor has no Rigidbody, so the ball's side sees null here, while the floor's side, checked
  // below, is given the ball's body and the opposite normal.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << "points from the floor to the ball";
  EXPECT_NEAR(hit.point.x, 1, 0.05f);
  EXPECT_NEAR(hit.point.y, 0, 0.05f);
  EXPECT_LT(hit.relativeVelocity.y, -4) << "the ball was falling at about 6 units per second";
  EXPECT_NEAR(floorJournal->lastCollision.normal.y, -1, 1e-3f);
  EXPECT_EQ(floorJournal->lastCollision.rigidbody, ball);

  // The landing lines are cleared and just one step runs, so the journal can be compared unfolded:
  // one Exit for each side and nothing else.
  journal.clear();
  ball->transform().SetPosition({1, 5, 0});
  s.Steps(1);
  EXPECT_THAT(journal, ElementsAre("floor.CollisionExit:ball", "ball.CollisionExit:floor"));
}

// Three balls land on the same step; the callbacks follow the order in which they were made.
std::vector<std::string> LandingOrder(const std::vector<std::string>& names) {
  PhysicsScene s;
  std::vector<std::string> journal;
  s.Floor();
  // The balls stand at x -2, 0 and 2, too far apart to touch each other with radius 0.5. The index
  // is cast to float before the subtraction because an unsigned 0 * 2 - 2 would wrap around.
  for (size_t i = 0; i < names.size(); ++i)
    s.Ball(names[i], {static_cast<float>(i) * 2 - 2, 1, 0})
        ->gameObject()
        .AddComponent<ContactJournal>(&journal, names[i]);
  s.Steps(30);
  std::vector<std::string> enters;
  // Later steps add Stay lines, which are left out here. The floor has no journal, so one Enter
  // line per ball remains.
  for (const auto& line : journal)
    if (line.find("Enter") != std::string::npos) enters.push_back(line);
  return enters;
}

TEST(Contacts, PairsAreDispatchedInTheOrderTheirCollidersWereMade) {
  // The two calls use different name orders, so sorting by name could not satisfy both.
  EXPECT_THAT(LandingOrder({"c", "a", "b"}),
              ElementsAre("c.CollisionEnter:floor", "a.CollisionEnter:floor", "b.CollisionEnter:floor"));
  EXPECT_THAT(LandingOrder({"b", "a", "c"}),
              ElementsAre("b.CollisionEnter:floor", "a.CollisionEnter:floor", "c.CollisionEnter:floor"));
}

TEST(Contacts, ChildColliderReportsToItsOwnObjectAndToTheBodyObject) {
  PhysicsScene s;
  std::vector<std::string> journal;
  Rigidbody* unit = s.Unit("unit", {-3, 0, 0});
  unit->useGravity = false;
  unit->gameObject().AddComponent<ContactJournal>(&journal, "unit");
  GameObject* reach = GameObject::Create("reach", &unit->gameObject());
  reach->transform().SetLocalPosition({0, 1, 0});
  auto* sphere = reach->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  // The sphere reaches from x -3 to -1.5 and the crate's near face is at 0.5, a gap of 2. At 2
  // units per second that closes after about 50 of the 60 steps. The unit's own capsule, of radius
  // 0.4, would need 3.1 units and travels only 2.4, so the contact comes from the child's sphere
  // alone.
  sphere->radius = 1.5f;
  reach->AddComponent<ContactJournal>(&journal, "reach");
  engine::BoxCollider* crate = s.Box("crate", {1, 1, 0}, {1, 1, 1});
  crate->gameObject().AddComponent<ContactJournal>(&journal, "crate");
  s.Steps(1);
  EXPECT_THAT(journal, IsEmpty());
  unit->SetVelocity({2, 0, 0});
  s.Steps(60);
  // This must be an ASSERT, since taking the first three entries of a shorter journal would run
  // past its end. Later lines are not compared.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              ElementsAre("reach.TriggerEnter:crate", "unit.TriggerEnter:crate", "crate.TriggerEnter:reach"));
}

TEST(Contacts, ColliderTurnedIntoATriggerWhileTouchingEndsTheCollisionAndEntersAsTrigger) {
  PhysicsScene s;
  std::vector<std::string> journal;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(5);
  journal.clear();
  ball->GetComponent<engine::SphereCollider>()->isTrigger = true;
  // A trigger is not held up by the floor, so a dynamic ball would start to fall. Being kinematic
  // keeps it touching while the contact changes its kind.
  ball->isKinematic = true;
  s.Steps(1);
  EXPECT_THAT(journal, ElementsAre("ball.CollisionExit:floor", "ball.TriggerEnter:floor"));
}

TEST(Contacts, DisabledColliderLeavesSilentlyAndRejoinsWithAFreshEnter) {
  PhysicsScene s;
  std::vector<std::string> journal;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(3);
  journal.clear();
  // Without a collider nothing would carry the ball, so it is kinematic until the collider is back
  // and rejoins at the same resting place.
  ball->isKinematic = true;
  auto* sphere = ball->GetComponent<engine::SphereCollider>();
  sphere->SetEnabled(false);
  s.Steps(3);
  EXPECT_THAT(journal, IsEmpty());
  sphere->SetEnabled(true);
  ball->isKinematic = false;
  s.Steps(2);
  EXPECT_THAT(Folded(journal), ElementsAre("ball.CollisionEnter:floor", "ball.CollisionStay:floor"));
}

TEST(Contacts, ListenerAddedWhileTouchingHearsStayThenExit) {
  PhysicsScene s;
  std::vector<std::string> journal;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  s.Steps(5);
  // The journal joins after five steps of contact, so the Enter has already passed. The two steps
  // that follow are compared unfolded, one Stay for each.
  ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(2);
  EXPECT_THAT(journal, ElementsAre("ball.CollisionStay:floor", "ball.CollisionStay:floor"))
      << "the contact began before anyone listened";
  journal.clear();
  ball->transform().SetPosition({0, 5, 0});
  s.Steps(1);
  EXPECT_THAT(journal, ElementsAre("ball.CollisionExit:floor"));
}

// Switches off the collider of whatever enters its trigger.
class SwitchOff : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
};

TEST(Contacts, ColliderSwitchedOffByAnEarlierCallbackHearsNothingMore) {
  PhysicsScene s;
  std::vector<std::string> journal;
  // The zone must be made before the floor and the ball. The ball overlaps the zone and touches
  // the floor from the start, so both contacts fall in the same step, and the zone's callback has
  // to run before the ball is told of either.
  engine::BoxCollider* zone = s.Box("zone", {0, 0.5f, 0}, {4, 4, 4});
  zone->isTrigger = true;
  zone->gameObject().AddComponent<SwitchOff>();
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  ball->gameObject().AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(3);
  EXPECT_FALSE(ball->GetComponent<engine::SphereCollider>()->enabled());
  EXPECT_THAT(journal, IsEmpty())
      << "the zone, made first, is told first; the ball's contacts of that step go";
}

// Destroys whatever enters its trigger, as a kill box does.
class KillBox : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { engine::Destroy(&other.gameObject()); }
};

TEST(Contacts, ObjectDestroyedByAnEarlierCallbackIsNotToldAnyMore) {
  PhysicsScene s;
  std::vector<std::string> journal;
  engine::BoxCollider* pit = s.Box("pit", {0, -5, 0}, {10, 2, 10});
  pit->isTrigger = true;
  pit->gameObject().AddComponent<KillBox>();
  // A Handle tests false once its object is destroyed, which a raw pointer could not show. The
  // pit's top is at y -4 and the ball's lowest point starts at -3.5, so it falls half a unit
  // before entering.
  engine::Handle<GameObject> ball(&s.Ball("ball", {0, -3, 0})->gameObject());
  ball->AddComponent<ContactJournal>(&journal, "ball");
  s.Steps(30);
  EXPECT_FALSE(ball) << "the pit, made first, is told first and destroys the ball";
  EXPECT_THAT(journal, IsEmpty());
}

TEST(Contacts, LayerMatrixDecidesWhatCollides) {
  struct Case {
    int ballLayer, floorLayer;
    bool ignore;
    bool rests;
  } cases[] = {{8, 12, false, true}, {8, 12, true, false}, {9, 12, true, true}, {8, 8, true, false}};
  // Each case gets its own scene, because ignored layer pairs belong to a world and must not leak
  // into the next case. The third case ignores 8 with 12 but puts the ball on 9, so it still
  // rests.
  for (const Case& c : cases) {
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {20, 1, 20}, c.floorLayer);
    Rigidbody* ball = s.Ball("ball", {0, 1, 0}, c.ballLayer);
    if (c.ignore) engine::Physics::IgnoreLayerCollision(8, 12);
    if (c.ignore && c.ballLayer == c.floorLayer) engine::Physics::IgnoreLayerCollision(8, 8);
    s.Steps(60);
    // A resting ball has its centre near 0.5, while one that passes through the floor is below 0
    // after 60 steps, so the sign of y tells them apart.
    EXPECT_EQ(ball->transform().position().y > 0, c.rests) << c.ballLayer << " on " << c.floorLayer;
  }
}

TEST(Contacts, LayerChangedAtRunTimeTakesEffectAtTheNextStep) {
  PhysicsScene s;
  s.Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 12);
  engine::Physics::IgnoreLayerCollision(24, 12);
  Rigidbody* enemy = s.Unit("enemy", {0, 0, 0}, 8);
  s.Steps(20);
  EXPECT_NEAR(enemy->transform().position().y, 0, 0.02f);
  enemy->gameObject().layer = 24;
  s.Steps(20);
  EXPECT_LT(enemy->transform().position().y, -0.5f) << "falls through the floor it no longer meets";
  enemy->gameObject().layer = 8;
  // The unit is lifted above the floor before it has to land again, since by now it has sunk into
  // or below it.
  enemy->transform().SetPosition({0, 1, 0});
  s.Steps(60);
  EXPECT_NEAR(enemy->transform().position().y, 0, 0.02f);
}

}  // namespace
