/*
 * Tests how Rigidbody behaves in the Bullet-backed physics world: gravity, forces, drag, kinematic
 * bodies, moves by hand, frozen rotation and repeatable results. Tests build a small scene, change
 * a body, advance whole fixed steps and then compare position or velocity. Expected values are
 * written in terms of kStep, so they follow the step length. Where contacts make the outcome
 * inexact, the checks use a tolerance or a bound.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "physics_scene.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using physics_testing::kStep;
using physics_testing::PhysicsScene;

namespace {

// Applies a velocity from FixedUpdate, as units do with their pending velocity.
class PendingVelocity : public engine::Component {
 public:
  Vector3 velocity;
  bool pending = false;
  // Writes the velocity once and clears the flag; in later steps the body keeps its speed without
  // further writes.
  void FixedUpdate() override {
    if (!pending) return;
    GetComponent<Rigidbody>()->SetVelocity(velocity);
    pending = false;
  }
};

// Without gravity, a change in speed or position comes from what the test itself does.
Rigidbody* FloatingBall(PhysicsScene& s, Vector3 at, float mass = 1) {
  Rigidbody* ball = s.Ball("ball", at);
  ball->useGravity = false;
  ball->mass = mass;
  return ball;
}

TEST(Bodies, BallFallsUnderGravityAndComesToRestOnTheFloor) {
  PhysicsScene s;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 3, 0});
  s.Steps(10);
  EXPECT_LT(ball->velocity().y, -1.5f);
  EXPECT_LT(ball->transform().position().y, 3.0f);
  s.Steps(150);
  // At rest the centre of the ball is half a unit above the floor, which is its radius. The
  // tolerance allows for the small overlap or gap a contact solver leaves.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
}

TEST(Bodies, VelocityWrittenInFixedUpdateMovesTheBodyInThatSameStep) {
  PhysicsScene s;
  Rigidbody* ball = FloatingBall(s, {0, 5, 0});
  auto* unit = ball->gameObject().AddComponent<PendingVelocity>();
  unit->velocity = {-3, 0, 1};
  unit->pending = true;
  s.Steps(1);
  // One step already covers -3 * kStep, so FixedUpdate has to run before the bodies are moved. Run
  // afterwards, it would leave x at 0 here.
  EXPECT_NEAR(ball->transform().position().x, -3 * kStep, 1e-4f);
  EXPECT_NEAR(ball->transform().position().z, 1 * kStep, 1e-4f);
  EXPECT_FLOAT_EQ(ball->transform().position().y, 5);
  s.Steps(4);
  EXPECT_NEAR(ball->transform().position().x, -3 * 5 * kStep, 1e-4f);
}

TEST(Bodies, ForceModesChangeVelocityByTheirRule) {
  // With mass 2 and push 10, Force gives 5 * kStep and Impulse 5, as both divide by the mass.
  // Acceleration gives 10 * kStep and VelocityChange 10, as both ignore it.
  struct Case {
    ForceMode mode;
    float mass;
    float push;
    float expected;
  } cases[] = {
      {ForceMode::Force, 2, 10, 10 / 2.0f * kStep},
      {ForceMode::Acceleration, 2, 10, 10 * kStep},
      {ForceMode::Impulse, 2, 10, 10 / 2.0f},
      {ForceMode::VelocityChange, 2, 10, 10},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    Rigidbody* ball = FloatingBall(s, {0, 5, 0}, c.mass);
    ball->AddForce({c.push, 0, 0}, c.mode);
    s.Steps(1);
    EXPECT_NEAR(ball->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    s.Steps(1);
    EXPECT_NEAR(ball->velocity().x, c.expected, 1e-3f) << "a force acts for one step only";
  }
}

TEST(Bodies, DragSlowsABodyDown) {
  PhysicsScene s;
  Rigidbody* ball = FloatingBall(s, {0, 5, 0});
  ball->drag = 5;
  ball->SetVelocity({10, 0, 0});
  s.Steps(50);
  // Each step divides the speed by 1 + drag * kStep, so 50 steps apply that factor 50 times. The
  // usual exponential formula would give a slightly different number.
  EXPECT_NEAR(ball->velocity().x, 10 * std::pow(1 / (1 + 5 * kStep), 50.0f), 0.01f);
}

TEST(Bodies, KinematicBodyFollowsItsTransformUntilSwitchedBackToDynamic) {
  PhysicsScene s;
  s.Floor();
  Rigidbody* pusher = s.Ball("pusher", {0, 3, 0});
  pusher->isKinematic = true;
  Rigidbody* ball = s.Ball("ball", {2, 0.5f, 0});
  s.Steps(20);
  EXPECT_FLOAT_EQ(pusher->transform().position().y, 3) << "no gravity while kinematic";
  pusher->AddForce({0, 100, 0}, ForceMode::VelocityChange);
  pusher->SetVelocity({5, 0, 0});
  s.Steps(1);
  EXPECT_FLOAT_EQ(pusher->transform().position().y, 3) << "forces and velocity writes are ignored";

  // Swept along the floor by its transform, it shoves the dynamic ball out of its way.
  for (int i = 0; i < 40; ++i) {
    // Moves in steps of 0.1, ending at 39 * 0.1 = 3.9. One long jump could land past the ball
    // without pushing it.
    pusher->transform().SetPosition({i * 0.1f, 0.5f, 0});
    s.Steps(1);
  }
  EXPECT_FLOAT_EQ(pusher->transform().position().x, 3.9f);
  // Both balls have a radius of about 0.5, so touching centres are 1 apart and the ball should end
  // near 4.9. The bound of 4.3 leaves room for overlap, yet is well past its start at 2.
  EXPECT_GT(ball->transform().position().x, 4.3f);

  pusher->isKinematic = false;
  // Placed in the air away from the other ball, so that reaching the floor again shows that
  // gravity has resumed.
  pusher->transform().SetPosition({-5, 3, 0});
  s.Steps(100);
  EXPECT_NEAR(pusher->transform().position().y, 0.5f, 0.02f);
}

TEST(Bodies, TransformMovedByHandTeleportsADynamicBody) {
  PhysicsScene s;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  s.Steps(5);
  ball->transform().SetPosition({6, 0.5f, -2});
  // The further steps show that the simulation goes on from the new place and does not pull the
  // body back to its old one.
  s.Steps(5);
  EXPECT_NEAR(ball->transform().position().x, 6, 0.01f);
  EXPECT_NEAR(ball->transform().position().z, -2, 0.01f);
}

TEST(Bodies, MovePositionPlacesTheBodyAtTheNextStep) {
  PhysicsScene s;
  Rigidbody* ball = FloatingBall(s, {0, 5, 0});
  ball->MovePosition({1, 2, 3});
  // The call alone moves nothing; the transform changes when the step runs.
  EXPECT_EQ(ball->transform().position(), Vector3(0, 5, 0));
  s.Steps(1);
  EXPECT_EQ(ball->transform().position(), Vector3(1, 2, 3));
}

TEST(Bodies, FrozenRotationKeepsAUnitUprightWhenSpun) {
  // The run without freezing is the control: it shows that this spin does turn a unit, so the
  // first result is not an accident.
  for (bool freeze : {true, false}) {
    PhysicsScene s;
    Rigidbody* unit = s.Unit("unit", {0, 3, 0});
    unit->useGravity = false;
    unit->SetFreezeRotation(freeze);
    unit->SetAngularVelocity({0, 0, 3});
    s.Steps(10);
    // The angle is in degrees, since two rotations are never more than pi radians apart and the
    // check below expects over 10.
    float turned = Quaternion::Angle(unit->transform().rotation(), Quaternion::identity());
    if (freeze)
      EXPECT_NEAR(turned, 0, 1e-3f);
    else
      EXPECT_GT(turned, 10);
  }
}

TEST(Bodies, CollidersAndBodiesMadeBeforeOrAfterTheInstallBothSimulate) {
  testing_support::TestWorld t;
  GameObject* floor = GameObject::Create("floor");
  // A box one unit high centred at -0.5 has its top at 0, so spheres of radius 0.5 come to rest at
  // 0.5.
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
  GameObject* early = GameObject::Create("early");
  early->transform().SetPosition({0, 2, 0});
  early->AddComponent<engine::SphereCollider>();
  early->AddComponent<Rigidbody>();
  // Installing must pick up the floor, collider and body that already exist; what is made
  // afterwards has to register itself.
  engine::BulletPhysicsWorld::Install(t.world());

  GameObject* late = GameObject::Create("late");
  late->transform().SetPosition({3, 2, 0});
  late->AddComponent<engine::SphereCollider>();
  t.Step(10, kStep);
  EXPECT_FLOAT_EQ(late->transform().position().y, 2) << "level geometry until it gets a body";
  // The collider is already in the world as fixed geometry, so adding a body must turn it into a
  // moving one.
  late->AddComponent<Rigidbody>();
  t.Step(100, kStep);
  EXPECT_NEAR(early->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(late->transform().position().y, 0.5f, 0.02f);
}

// Works on the bits of the float, so the slightest difference counts, even 0 against -0. The
// multiplication makes the result depend on the order of values, and its overflow is well defined
// for unsigned numbers.
uint64_t Mix(uint64_t h, float v) { return (h ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull; }

// Builds a pile of units and props with seeded random pushes, runs 200 steps and hashes the state.
uint64_t SimulatedStateHash(float firstPropX) {
  PhysicsScene s;
  s.Floor();
  // The fixed seed repeats the same draws in each run, provided that the order of the calls to
  // Range stays the same.
  engine::SeededRandom random(7);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 12; ++i) bodies.push_back(s.Unit("unit", {i * 0.9f - 5, 0, random.Range(-1.0f, 1.0f)}));
  for (int i = 0; i < 8; ++i) {
    // Props stand 1.1 apart from x = -4 and rise by 0.3, so they drop onto the units and collide.
    // The formula gives -4 for the first one too, so passing -4 keeps the row regular.
    auto* prop = s.Box("prop", {i == 0 ? firstPropX : i * 1.1f - 4, 1.5f + i * 0.3f, 0.5f}, {1, 1, 1});
    bodies.push_back(prop->gameObject().AddComponent<Rigidbody>());
  }
  for (int step = 0; step < 200; ++step) {
    // Pushes all 20 bodies at steps 0, 20 and so on up to 180. The braces guarantee that x is
    // drawn before z, which function arguments would not.
    if (step % 20 == 0)
      for (Rigidbody* b : bodies)
        b->AddForce({random.Range(-3.0f, 3.0f), 0, random.Range(-1.0f, 1.0f)}, ForceMode::Impulse);
    s.Steps(1);
  }
  uint64_t h = 14695981039346656037ull;
  for (Rigidbody* b : bodies) {
    // Ten floats per body go into the hash, 200 in all. Velocity is included so that bodies in the
    // same place but moving differently still count as different.
    Vector3 p = b->transform().position(), v = b->velocity();
    Quaternion q = b->transform().rotation();
    for (float f : {p.x, p.y, p.z, v.x, v.y, v.z, q.x, q.y, q.z, q.w}) h = Mix(h, f);
  }
  return h;
}

TEST(Bodies, SameInputsGiveTheSameStateHashAfterManySteps) {
  uint64_t first = SimulatedStateHash(-4);
  // Compares two runs within one process instead of a stored number, so it also catches state that
  // leaks from one scene into the next.
  EXPECT_EQ(SimulatedStateHash(-4), first);
  EXPECT_NE(SimulatedStateHash(-3.999f), first) << "the hash must see a one-millimetre change";
}

}  // namespace
