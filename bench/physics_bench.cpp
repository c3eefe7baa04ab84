// 50 upright capsule units walking and 20 box props on a floor, 1,000 steps of 0.02 s, once through
// the engine's physics layer (World frames) and once through Bullet directly with the same work.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"

namespace {

// Spread over ten columns and, by the integer division in UnitStart, five rows.
constexpr int kUnits = 50;
constexpr int kProps = 20;
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;
constexpr float kUnitRadius = 0.4f;
constexpr float kUnitHeight = 2.0f;

engine::Vector3 UnitStart(int i) {
  return {static_cast<float>(i % 10) * 1.5f - 7.0f, 0.0f, (i / 10) * 1.5f - 3.0f};
}
engine::Vector3 PropStart(int i) {
  return {static_cast<float>(i % 10) * 1.5f - 6.5f, 0.5f, (i / 10) * 6.0f - 5.0f};
}
// Units walk back and forth, turning every 100 steps.
engine::Vector3 UnitVelocity(int unit, int step, float vy) {
  // Adding the unit's index sends neighbours opposite ways: at step 250 unit 3 has 2 + 3 = 5, odd,
  // so it walks at x = -2 and, as a multiple of 3, z = -0.5. The vertical speed passes through
  // unchanged, so gravity keeps its effect.
  float dir = ((step / 100 + unit) % 2 == 0) ? 1.0f : -1.0f;
  return {2.0f * dir, vy, unit % 3 == 0 ? 0.5f * dir : 0.0f};
}

void ThroughEngine(benchmark::State& state) {
  for (auto _ : state) {
    // Building the scene and freeing it stay outside the timing, which leaves the steps.
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    engine::BulletPhysicsWorld::Install(*world);
    engine::GameObject* floor = engine::GameObject::Create("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    std::vector<engine::Rigidbody*> units;
    for (int i = 0; i < kUnits; ++i) {
      engine::GameObject* o = engine::GameObject::Create("unit");
      o->transform().SetPosition(UnitStart(i));
      auto* capsule = o->AddComponent<engine::CapsuleCollider>();
      capsule->radius = kUnitRadius;
      capsule->height = kUnitHeight;
      capsule->center = {0, kUnitHeight / 2, 0};
      auto* body = o->AddComponent<engine::Rigidbody>();
      body->SetFreezeRotation(true);
      units.push_back(body);
    }
    for (int i = 0; i < kProps; ++i) {
      engine::GameObject* o = engine::GameObject::Create("prop");
      o->transform().SetPosition(PropStart(i));
      o->AddComponent<engine::BoxCollider>();
      o->AddComponent<engine::Rigidbody>()->mass = 2;
    }
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) {
      for (int i = 0; i < kUnits; ++i) units[i]->SetVelocity(UnitVelocity(i, step, units[i]->velocity().y));
      world->Frame(kStep);
    }
    benchmark::DoNotOptimize(units[0]->transform().position());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

// Bullet keeps raw pointers to what it is given, so the member order matters: members are
// destroyed from the last up, which frees the bodies before the motion states and shapes they
// point to, and the world before its solver, broadphase and dispatcher.
struct RawScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::unique_ptr<btCollisionObject> floor;

  RawScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents, so this is the same 60 x 1 x 60 floor as in ThroughEngine.
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30)));
    floor = std::make_unique<btCollisionObject>();
    floor->setCollisionShape(shapes.back().get());
    floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(floor.get());
  }
  // The bodies are freed before the world is, so they must be taken out first, or the world's own
  // destructor would reach freed objects.
  ~RawScene() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(floor.get());
  }
  // Takes over the shape and returns a body the scene still owns. The raw shape pointer put into
  // `info` survives the later move, since moving a unique_ptr leaves the object itself in place.
  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass, inertia);
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape.get(), inertia);
    shapes.push_back(std::move(shape));
    bodies.push_back(std::make_unique<btRigidBody>(info));
    // Keeps a resting body from falling asleep, so it goes on being simulated in each step.
    bodies.back()->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }
};

void ThroughRawBullet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<RawScene>();
    std::vector<btRigidBody*> units;
    for (int i = 0; i < kUnits; ++i) {
      engine::Vector3 p = UnitStart(i);
      // Bullet's capsule height leaves out the two round ends: 2.0 - 2 * 0.4 = 1.2 gives a capsule
      // 2.0 tall overall.
      auto shape = std::make_unique<btCapsuleShape>(kUnitRadius, kUnitHeight - 2 * kUnitRadius);
      btRigidBody* body = scene->Add(std::move(shape), 1, btVector3(p.x, p.y + kUnitHeight / 2, p.z));
      body->setAngularFactor(btVector3(0, 0, 0));
      units.push_back(body);
    }
    for (int i = 0; i < kProps; ++i) {
      engine::Vector3 p = PropStart(i);
      scene->Add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), 2, btVector3(p.x, p.y, p.z));
    }
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) {
      for (int i = 0; i < kUnits; ++i) {
        engine::Vector3 v = UnitVelocity(i, step, units[i]->getLinearVelocity().y());
        units[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
      }
      // With a limit of 0 substeps Bullet makes one step of exactly kStep instead of dividing the
      // time into its default fixed steps of 1/60 s.
      scene->world.stepSimulation(kStep, 0);
    }
    benchmark::DoNotOptimize(units[0]->getWorldTransform().getOrigin());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(ThroughEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughRawBullet)->Unit(benchmark::kMillisecond);

}  // namespace
