/*
 * Builds a small walled level, makes a navigation mesh from it and checks paths, agents and builds
 * that fail. Level gives each box both to the mesh source and to physics, so that routes and
 * collisions agree on where the walls are. Agents are then stepped in short frames, with or
 * without a Rigidbody, and their position and velocity are compared with values worked out from
 * the level's measurements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshSource;
using engine::NavPathStatus;
using engine::Rigidbody;
using engine::Vector3;

namespace {

// Frame time in seconds, so 50 steps make one second.
constexpr float kStep = 0.02f;

// A 20 × 12 floor with a wall across the middle (x = 0, z from -4 to 4) and a tall pillar at
// (7, 0, 4) whose top cannot be reached. The same geometry is solid for physics.
class Level {
 public:
  // The order matters: physics is installed before the colliders are made, and the mesh is built
  // last, when the source holds all the boxes.
  Level() {
    engine::BulletPhysicsWorld::Install(t.world());
    Solid({0, -0.5f, 0}, {20, 1, 12});
    Solid({0, 1, 0}, {1, 2, 8});
    Solid({7, 1.5f, 4}, {2, 3, 2});
    mesh = NavMesh::Install(t.world(), source);
  }

  // Size is the full extent around the centre. The floor is 1 thick and centred at -0.5, which
  // puts its top at y = 0.
  void Solid(Vector3 center, Vector3 size) {
    source.AddBox(center, size);
    GameObject* o = GameObject::Create("solid");
    o->transform().SetPosition(center);
    o->AddComponent<engine::BoxCollider>()->size = size;
  }

  // The capsule's centre is raised by 1, so the walker's position marks the floor under it rather
  // than its middle. Rotation is frozen to keep physics from tipping the capsule over.
  NavMeshAgent* Walker(Vector3 at, bool withBody) {
    GameObject* o = GameObject::Create("walker");
    o->transform().SetPosition(at);
    if (withBody) {
      auto* capsule = o->AddComponent<engine::CapsuleCollider>();
      capsule->radius = 0.4f;
      capsule->center = {0, 1, 0};
      o->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    }
    return o->AddComponent<NavMeshAgent>();
  }

  // Half the size of the wall box, 1 by 8, with the height left out.
  bool InsideWall(Vector3 p) const { return std::fabs(p.x) < 0.5f && std::fabs(p.z) < 4; }

  testing_support::TestWorld t;
  NavMeshSource source;
  // Null if no mesh could be built.
  NavMesh* mesh = nullptr;
};

// The straight line is 10 long and runs through the wall, so a right path needs at least one turn
// between its two ends. The wall stops at z = 4, and 4.3 asks for some distance from it.
TEST(Navigation, PathGoesAroundTheWall) {
  Level level;
  ASSERT_NE(level.mesh, nullptr);
  engine::NavPath path = level.mesh->FindPath({-5, 0, 0}, {5, 0, 0});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5, 0.1f);
  EXPECT_NEAR(path.corners.back().x, 5, 0.1f);
  float widest = 0;
  for (Vector3 c : path.corners) widest = std::max(widest, std::fabs(c.z));
  EXPECT_GT(widest, 4.3f) << "rounds the wall's end, keeping the agent radius from it";
  EXPECT_GT(path.Length(), 10.5f);
}

// The pillar top is at y = 3 but no route leads up, so the path is Partial. The point at x = 40 is
// far beyond the floor, which ends at x = 10, so there is no path at all. The last sample is 3
// units past the edge at z = 6, outside its search radius of 0.5; it also shows that the result
// pointer may be null.
TEST(Navigation, PathsToUnreachableOrOffMeshPointsAreFlagged) {
  Level level;
  EXPECT_EQ(level.mesh->FindPath({-5, 0, 0}, {7, 3, 4}).status, NavPathStatus::Partial) << "pillar top";
  EXPECT_EQ(level.mesh->FindPath({-5, 0, 0}, {40, 0, 0}).status, NavPathStatus::Invalid);
  Vector3 onMesh;
  EXPECT_TRUE(level.mesh->SamplePosition({-5, 0.3f, 0}, 0.5f, &onMesh));
  EXPECT_NEAR(onMesh.y, 0, 0.1f);
  EXPECT_FALSE(level.mesh->SamplePosition({-5, 0, 9}, 0.5f, nullptr));
}

TEST(Navigation, AgentsWithAndWithoutABodyWalkAroundTheWallAndStopShort) {
  for (bool withBody : {false, true}) {
    Level level;
    NavMeshAgent* agent = level.Walker({-5, 0, 0}, withBody);
    agent->speed = 3;
    agent->stoppingDistance = 0.5f;
    level.t.Step(1, kStep);
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // The path is ready as soon as SetDestination returns, so the distance can be read without
    // another step.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_GT(agent->remainingDistance(), 10.5f);
    bool crossedWall = false;
    // 500 steps are 10 seconds, enough for 30 units at speed 3, more than twice the way around the
    // wall. The wall is checked after each step, because the end position would not reveal a walk
    // through it.
    for (int i = 0; i < 500; ++i) {
      level.t.Step(1, kStep);
      crossedWall = crossedWall || level.InsideWall(agent->transform().position());
    }
    Vector3 end = agent->transform().position();
    EXPECT_FALSE(crossedWall) << withBody;
    EXPECT_NEAR(Vector3::Distance(Vector3(end.x, 0, end.z), {5, 0, 0}), 0.5f, 0.15f) << withBody;
    EXPECT_NEAR(end.y, 0, 0.1f) << withBody;
    EXPECT_LT(agent->remainingDistance(), 0.65f);
    EXPECT_LT(agent->velocity().magnitude(), 0.1f);
    if (withBody) {
      EXPECT_LT(agent->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
    }
  }
}

TEST(Navigation, AgentAcceleratesUpToItsSpeed) {
  Level level;
  NavMeshAgent* agent = level.Walker({-8, 0, -5}, false);
  agent->speed = 2;
  agent->acceleration = 4;
  agent->SetDestination({8, 0, -5});
  level.t.Step(10, kStep);
  EXPECT_NEAR(agent->velocity().magnitude(), 4 * 10 * kStep, 0.01f);
  level.t.Step(40, kStep);
  EXPECT_NEAR(agent->velocity().magnitude(), 2, 0.01f);
  EXPECT_GT(Vector3::Dot(agent->transform().forward(), {1, 0, 0}), 0.999f) << "faces where it walks";
}

TEST(Navigation, StoppedOrDisabledAgentLeavesTheBodyToGameCode) {
  Level level;
  NavMeshAgent* agent = level.Walker({-5, 0, -5}, true);
  Rigidbody* body = agent->GetComponent<Rigidbody>();
  // A twin body without an agent shows what friction alone does to the same velocity.
  NavMeshAgent* twinAgent = level.Walker({-5, 0, 5}, true);
  Rigidbody* twin = twinAgent->GetComponent<Rigidbody>();
  // Disabled before the first step, so its agent does not steer the twin at any time.
  twinAgent->SetEnabled(false);
  level.t.Step(1, kStep);
  agent->SetDestination({5, 0, -5});
  level.t.Step(50, kStep);
  EXPECT_GT(body->velocity().x, 2);

  // Friction slows the body even when no one steers it, so it is compared with the twin rather
  // than with a fixed speed. At 1.5 for 0.2 seconds they move 0.3 at most, which keeps the twin at
  // z = 5 on the floor that ends at 6.
  agent->isStopped = true;
  body->SetVelocity({0, 0, 1.5f});
  twin->SetVelocity({0, 0, 1.5f});
  level.t.Step(10, kStep);
  EXPECT_NEAR((body->velocity() - twin->velocity()).magnitude(), 0, 1e-3f)
      << "a stopped agent writes nothing";
  // Stopping keeps the path, which is why the agent can go on below without a new SetDestination.
  // Disabling it, further down, drops the path.
  EXPECT_TRUE(agent->hasPath());

  agent->isStopped = false;
  level.t.Step(60, kStep);
  EXPECT_GT(body->velocity().x, 2) << "resumes towards its destination";

  agent->SetEnabled(false);
  body->SetVelocity({-1, 0, 0});
  twin->SetVelocity({-1, 0, 0});
  level.t.Step(10, kStep);
  EXPECT_NEAR((body->velocity() - twin->velocity()).magnitude(), 0, 1e-3f)
      << "a disabled agent writes nothing";
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->SetDestination({5, 0, -5})) << "a disabled agent takes no destination";
}

TEST(Navigation, WarpPutsTheAgentOnTheMeshOrRefuses) {
  Level level;
  NavMeshAgent* agent = level.Walker({-5, 0, 0}, false);
  EXPECT_TRUE(agent->isOnNavMesh());
  // The target is 0.2 above the floor, and the agent is set down on the mesh at y = 0. The refused
  // warp that follows must leave it where it is.
  EXPECT_TRUE(agent->Warp({3, 0.2f, -2}));
  EXPECT_NEAR(agent->transform().position().x, 3, 0.05f);
  EXPECT_NEAR(agent->transform().position().y, 0, 0.1f);
  EXPECT_FALSE(agent->Warp({30, 0, 0}));
  EXPECT_NEAR(agent->transform().position().x, 3, 0.05f);
  // Moves the object behind the agent's back, so isOnNavMesh has to go by the present position and
  // not by the last warp.
  agent->transform().SetPosition({30, 0, 0});
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST(Navigation, BuildingFromNothingWalkableFails) {
  // A steep slope, and an upright wall with no floor area at all.
  const Vector3 triangles[][3] = {{{0, 0, 0}, {1, 3, 0}, {0, 0, 3}}, {{0, 0, 0}, {0, 3, 0}, {0, 0, 3}}};
  for (const auto& tri : triangles) {
    // A new world for each triangle, so that Current() cannot find a mesh from the round before.
    testing_support::TestWorld t;
    NavMeshSource steep;
    steep.AddTriangle(tri[0], tri[1], tri[2]);
    EXPECT_EQ(NavMesh::Install(t.world(), steep), nullptr);
    EXPECT_EQ(NavMesh::Current(), nullptr);
    EXPECT_TRUE(t.log().Contains("navigation mesh"));
  }
}

}  // namespace
