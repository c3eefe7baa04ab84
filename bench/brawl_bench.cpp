// A hero and a crowd of enemies chasing it on a floor, the enemies within reach running box attack
// checks, 10,000 fixed steps of 0.02 s. Once through the engine as the game's units use it (objects,
// bodies, colliders, components, overlap queries, the world's frame) and once straight on Bullet
// with the same bodies; the table after the run gives the cost per step of each and their ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kSteps = 10000;
constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;
// kHeight is the whole capsule from feet to crown, round ends included, and a unit's position is
// its middle, so the feet are 0.9 below it.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kReach = 1.2f;
constexpr float kSpeed = 2.0f;
// With kCheckHalf the box covers 0.3 to 1.3 ahead of the enemy and 0.5 to 1.5 above its feet, so a
// hero standing at kReach (1.2) still falls inside it.
constexpr float kCheckAhead = 0.8f;
constexpr float kCheckAboveFeet = 1.0f;
constexpr float kCheckHalf = 0.5f;
// Largest gap between two shapes that the Bullet side still counts as an overlap.
constexpr float kOverlapTolerance = 1e-4f;
// Layers are bit numbers, not masks: the hero's query mask is 1 << 9.
constexpr int kEnemyLayer = 8;
constexpr int kHeroLayer = 9;

struct Box {
  engine::Vector3 center;
  engine::Vector3 half;
};
// The centre lies half a thickness below zero, which puts the top face at y = 0, where units
// starting at kHeight / 2 have their feet.
const Box kFloor{{0, -0.5f, 0}, {30, 0.5f, 10}};
// The inner faces stand at x = -30 and x = 30, flush with the ends of the floor.
const Box kWalls[] = {{{-30.5f, 2, 0}, {0.5f, 2, 10}}, {{30.5f, 2, 0}, {0.5f, 2, 10}}};

std::vector<Box> Scenery(bool walls) {
  std::vector<Box> boxes{kFloor};
  if (walls) boxes.insert(boxes.end(), std::begin(kWalls), std::end(kWalls));
  return boxes;
}

const engine::Vector3 kHeroStart{0, kHeight / 2, 0};

// Fills columns of five rows, spread from x = 2 to x = 20. With 30 enemies there are (30 + 4) / 5
// = 6 columns, and enemy 7 gets column 1, row 2: x = 2 + 18 * 1 / 5 = 5.6, z = 0. A single column
// is handled apart because cols - 1 would then divide by zero.
engine::Vector3 EnemyStart(int i, int count) {
  int cols = (count + 4) / 5;
  int col = i / 5, row = i % 5;
  float x = cols == 1 ? 2.0f : 2.0f + 18.0f * static_cast<float>(col) / static_cast<float>(cols - 1);
  return {x, kHeight / 2, -4.0f + 2.0f * static_cast<float>(row)};
}

// Depends on the step number alone, so both sides steer the hero alike. The sine's argument grows
// by 0.01 a step, which makes a full swing about 628 steps; with nothing in the way the hero
// drifts between x = 0 and about x = 8.
float HeroSpeedX(int step) { return kSpeed * std::sin(0.5f * static_cast<float>(step) * kStep); }

// What an enemy does this step: chase along the ground, or stand and check the box ahead.
struct EnemyIntent {
  bool chase = false;
  engine::Vector3 velocity;      // x-z only, when chasing
  engine::Vector3 checkCenter;   // when standing
  float checkYawDegrees = 0;     // turn about y that faces the hero
};

// Both sides call this, so equal positions give equal decisions. Height is left out of the
// distance. A hero 3 away in x and 4 in z is at distance 5, so the velocity is (3, 4) * (2 / 5) =
// (1.2, 1.6), which has length kSpeed.
EnemyIntent Decide(engine::Vector3 enemy, engine::Vector3 hero) {
  engine::Vector3 d{hero.x - enemy.x, 0, hero.z - enemy.z};
  float dist = d.magnitude();
  EnemyIntent intent;
  if (dist > kReach) {
    intent.chase = true;
    intent.velocity = d * (kSpeed / dist);
    return intent;
  }
  // An enemy exactly on the hero has no direction to face; +z stands in and avoids dividing by
  // zero.
  engine::Vector3 facing = dist > 0 ? d / dist : engine::Vector3{0, 0, 1};
  engine::Vector3 feet{enemy.x, enemy.y - kHeight / 2, enemy.z};
  intent.checkCenter = feet + facing * kCheckAhead + engine::Vector3{0, kCheckAboveFeet, 0};
  // The angle is measured from +z towards +x, hence x before z in atan2: facing +x gives 90
  // degrees.
  intent.checkYawDegrees = std::atan2(facing.x, facing.z) * 57.29578f;
  return intent;
}

struct Outcome {
  long hits = 0;
  engine::Vector3 heroEnd;
};

// Through the engine.

class HeroRunner : public engine::Component {
 public:
  // AddUnit attaches the Rigidbody before this component is added, so the lookup has one to find.
  void Awake() override { rb_ = GetComponent<engine::Rigidbody>(); }
  void FixedUpdate() override {
    // SetVelocity replaces all three parts, so the falling speed is carried over by hand and gains
    // -9.81 * 0.02 = -0.1962 a step. The world's own gravity is set to zero, or the fall would
    // count twice.
    rb_->SetVelocity({HeroSpeedX(step_++), rb_->velocity().y + kGravity * kStep, 0});
  }

 private:
  engine::Rigidbody* rb_ = nullptr;
  int step_ = 0;
};

class EnemyChaser : public engine::Component {
 public:
  // Both pointers are filled in after AddComponent returns, so Awake must not use them, and they
  // have to be set before the first FixedUpdate, which reads them unchecked.
  engine::Transform* hero = nullptr;
  long* hits = nullptr;

  void Awake() override { rb_ = GetComponent<engine::Rigidbody>(); }
  void FixedUpdate() override {
    EnemyIntent intent = Decide(transform().position(), hero->position());
    float vy = rb_->velocity().y + kGravity * kStep;
    if (intent.chase) {
      rb_->SetVelocity({intent.velocity.x, vy, intent.velocity.z});
      return;
    }
    rb_->SetVelocity({0, vy, 0});
    // The mask lets through the hero's layer alone, and the hero carries one collider, so a check
    // adds 0 or 1, the same scale as HeroCheck on the other side.
    auto found = engine::Physics::OverlapBox(intent.checkCenter, {kCheckHalf, kCheckHalf, kCheckHalf},
                                             engine::Quaternion::AngleAxis(intent.checkYawDegrees, {0, 1, 0}),
                                             1 << kHeroLayer);
    *hits += static_cast<long>(found.size());
  }

 private:
  engine::Rigidbody* rb_ = nullptr;
};

// Shared by the hero and the enemies. Gravity is off because each runner adds its own, and
// rotation is frozen so contacts cannot tip the capsule over; BulletBrawl::AddUnit makes the
// matching choices on its bodies.
engine::GameObject* AddUnit(const char* name, engine::Vector3 at, int layer) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->layer = layer;
  o->transform().SetPosition(at);
  auto* capsule = o->AddComponent<engine::CapsuleCollider>();
  capsule->radius = kRadius;
  capsule->height = kHeight;
  auto* rb = o->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->angularDrag = 0;
  rb->SetFreezeRotation(true);
  return o;
}

// The chasers keep a pointer to outcome.hits, so this object must stay at one address once built;
// RunBrawl holds it through a unique_ptr.
struct EngineBrawl {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::GameObject* hero = nullptr;
  Outcome outcome;

  EngineBrawl(int enemies, bool walls) {
    engine::BulletPhysicsWorld::Install(*world);
    engine::Physics::SetGravity({0, 0, 0});
    for (const Box& b : Scenery(walls)) {
      engine::GameObject* o = engine::GameObject::Create("Scenery");
      o->transform().SetPosition(b.center);
      // Box stores half extents and the collider takes full ones: a wall of half {0.5, 2, 10}
      // becomes {1, 4, 20}.
      o->AddComponent<engine::BoxCollider>()->size = b.half * 2;
    }
    hero = AddUnit("Hero", kHeroStart, kHeroLayer);
    hero->AddComponent<HeroRunner>();
    for (int i = 0; i < enemies; ++i) {
      auto* chaser = AddUnit("Enemy", EnemyStart(i, enemies), kEnemyLayer)->AddComponent<EnemyChaser>();
      chaser->hero = &hero->transform();
      chaser->hits = &outcome.hits;
    }
  }
  void Run() {
    for (int k = 0; k < kSteps; ++k) world->Frame(kStep);
    outcome.heroEnd = hero->transform().position();
  }
};

// Straight on Bullet.

constexpr int kHeroGroup = 1 << 6;
// Bullet's built-in filter groups use bits 0 to 5, so these two start above them. The hero has a
// bit of its own so that a query can pick it out from the enemies.
constexpr int kEnemyGroup = 1 << 7;

// Tells whether a query box touches the hero. The mask drops enemies and scenery by group before
// their shapes are compared with the box.
struct HeroCheck : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  HeroCheck() { m_collisionFilterMask = kHeroGroup; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may report several points for one pair, and also points still a little apart, so a
    // flag is raised once and only for a distance within the tolerance: 0.00005 counts, 0.01 does
    // not.
    if (cp.getDistance() <= kOverlapTolerance) hit = true;
    return 0;
  }
};

btVector3 ToBt(engine::Vector3 v) { return {v.x, v.y, v.z}; }

struct BulletBrawl {
  // The engine's own Bullet configuration, so the two sides differ only in what lies between.
  btDefaultCollisionConfiguration config{engine::BulletPhysicsWorld::Impl::PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Keeps pointers to the four members above, which are declared first so that they are destroyed
  // after it.
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  // Bullet wants the length of the straight part only: 1.8 - 2 * 0.4 = 1.0. All units share this
  // one shape.
  btCapsuleShape capsule{kRadius, kHeight - 2 * kRadius};
  btBoxShape checkBox{btVector3(kCheckHalf, kCheckHalf, kCheckHalf)};
  std::vector<std::unique_ptr<btBoxShape>> sceneryShapes;
  std::vector<std::unique_ptr<btCollisionObject>> scenery;
  // Each body points to its motion state without owning it; declared before units, the states
  // outlive the bodies.
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> units;  // the hero first
  Outcome outcome;

  BulletBrawl(int enemies, bool walls) {
    dynamics.setGravity(btVector3(0, 0, 0));
    // The margin does not enlarge the box: btBoxShape takes it out of its inner extents, and the
    // outside stays at 0.5.
    checkBox.setMargin(0.04f);
    for (const Box& b : Scenery(walls)) {
      sceneryShapes.push_back(std::make_unique<btBoxShape>(ToBt(b.half)));
      sceneryShapes.back()->setMargin(0.04f);
      scenery.push_back(std::make_unique<btCollisionObject>());
      scenery.back()->setCollisionShape(sceneryShapes.back().get());
      scenery.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(b.center)));
      dynamics.addCollisionObject(scenery.back().get());
    }
    // The hero must be added first, because Run takes units.front() as the hero and moves
    // everything from index 1 as an enemy.
    AddUnit(kHeroStart, kHeroGroup);
    for (int i = 0; i < enemies; ++i) AddUnit(EnemyStart(i, enemies), kEnemyGroup);
  }
  // The bodies are declared after dynamics and so are freed before it. Taking them out here keeps
  // the world from reaching freed objects in its own destructor.
  ~BulletBrawl() {
    for (auto& u : units) dynamics.removeRigidBody(u.get());
    for (auto& s : scenery) dynamics.removeCollisionObject(s.get());
  }
  void AddUnit(engine::Vector3 at, int group) {
    btVector3 inertia(0, 0, 0);
    capsule.calculateLocalInertia(1, inertia);
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), ToBt(at))));
    units.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1, motions.back().get(), &capsule, inertia)));
    units.back()->setAngularFactor(btVector3(0, 0, 0));
    // Setting a velocity does not wake a sleeping body, so a unit that had stood still for a while
    // would stop obeying MoveEnemy.
    units.back()->setActivationState(DISABLE_DEACTIVATION);
    dynamics.addRigidBody(units.back().get(), group, btBroadphaseProxy::AllFilter);
  }
  static engine::Vector3 Position(const btRigidBody& body) {
    const btVector3& p = body.getWorldTransform().getOrigin();
    return {p.x(), p.y(), p.z()};
  }
  void MoveEnemy(btRigidBody& enemy, engine::Vector3 hero) {
    EnemyIntent intent = Decide(Position(enemy), hero);
    float vy = enemy.getLinearVelocity().y() + kGravity * kStep;
    if (intent.chase) {
      enemy.setLinearVelocity(btVector3(intent.velocity.x, vy, intent.velocity.z));
      return;
    }
    enemy.setLinearVelocity(btVector3(0, vy, 0));
    btCollisionObject query;
    query.setCollisionShape(&checkBox);
    // Bullet takes radians, so the degrees from Decide are turned back: 90 becomes about 1.571.
    btQuaternion yaw(btVector3(0, 1, 0), intent.checkYawDegrees / 57.29578f);
    query.setWorldTransform(btTransform(yaw, ToBt(intent.checkCenter)));
    HeroCheck check;
    // The query object is never added to the world; contactTest compares it with the objects there
    // and reports to check.
    dynamics.contactTest(&query, check);
    outcome.hits += check.hit ? 1 : 0;
  }
  void Run() {
    btRigidBody& hero = *units.front();
    for (int k = 0; k < kSteps; ++k) {
      hero.setLinearVelocity(btVector3(HeroSpeedX(k), hero.getLinearVelocity().y() + kGravity * kStep, 0));
      // Setting velocities moves nothing until the step, so one reading of the hero's position
      // serves all enemies.
      engine::Vector3 heroAt = Position(hero);
      for (size_t i = 1; i < units.size(); ++i) MoveEnemy(*units[i], heroAt);
      // Zero substeps makes Bullet advance once by exactly kStep, with no leftover time kept and
      // no interpolation.
      dynamics.stepSimulation(kStep, 0);
    }
    outcome.heroEnd = Position(hero);
  }
};

// Brawl needs a constructor taking (int, bool), a Run method and an outcome. Only Run is timed.
// The hits and the hero's final x are reported so that a reader can see whether both sides did
// similar work.
template <class Brawl>
void RunBrawl(benchmark::State& state) {
  int enemies = static_cast<int>(state.range(0));
  bool walls = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto brawl = std::make_unique<Brawl>(enemies, walls);
    state.ResumeTiming();
    brawl->Run();
    state.PauseTiming();
    state.counters["hits"] = static_cast<double>(brawl->outcome.hits);
    state.counters["hero_x"] = brawl->outcome.heroEnd.x;
    // Destroyed while the clock is paused; left to the end of the loop body, the teardown would be
    // timed.
    brawl.reset();
    state.ResumeTiming();
  }
}

void ThroughEngine(benchmark::State& state) { RunBrawl<EngineBrawl>(state); }
void ThroughBullet(benchmark::State& state) { RunBrawl<BulletBrawl>(state); }

constexpr int kRepetitions = 5;

// Each case through the engine and straight on Bullet, five runs of each; main shuffles the runs of all
// cases together, so a load on the machine that comes and goes weighs on both sides alike.
void RegisterCases() {
  // Pairs of enemy count and walls (0 or 1). Both sides get the same arguments and settings, which
  // PrintRatios relies on to match their names.
  const int cases[][2] = {{30, 0}, {100, 0}, {30, 1}, {100, 1}};
  for (const auto& c : cases) {
    for (auto [name, run] : {std::pair{"ThroughEngine", &ThroughEngine}, std::pair{"ThroughBullet", &ThroughBullet}})
      benchmark::RegisterBenchmark(name, run)
          ->ArgNames({"enemies", "walls"})
          ->Args({c[0], c[1]})
          ->Iterations(1)
          ->Repetitions(kRepetitions)
          ->Unit(benchmark::kMillisecond);
  }
}

// The console table, then per case the least processor time per step of each side over its runs and
// their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Means, medians and other aggregates are passed over, leaving single runs; the iteration
      // check also guards the division below.
      if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
      Figures& f = figures_[run.benchmark_name()];
      // The accumulated time is in seconds: 0.5 s over one iteration of 10,000 steps gives 50
      // microseconds a step.
      double micros = run.cpu_accumulated_time / static_cast<double>(run.iterations) / kSteps * 1e6;
      // Zero means no run has been seen yet, so the first figure is taken as it is.
      f.microsPerStep = f.microsPerStep > 0 ? std::min(f.microsPerStep, micros) : micros;
      auto hits = run.counters.find("hits");
      if (hits != run.counters.end()) f.hits = static_cast<long>(hits->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    std::printf("\n%-22s %12s %12s %7s %10s %10s\n", "case", "engine us", "bullet us", "ratio", "engine hits",
                "bullet hits");
    const std::string enginePrefix = "ThroughEngine/";
    for (const auto& [name, ours] : figures_) {
      if (name.rfind(enginePrefix, 0) != 0) continue;
      // What follows the prefix starts like enemies:30/walls:0 and is the same for both sides, so
      // it finds the Bullet figures. A case with only one side run, as after a name filter, gets
      // no row.
      std::string args = name.substr(enginePrefix.size());
      auto bullet = figures_.find("ThroughBullet/" + args);
      if (bullet == figures_.end()) continue;
      const Figures& theirs = bullet->second;
      std::printf("%-22s %12.2f %12.2f %7.2f %10ld %10ld\n", args.c_str(), ours.microsPerStep,
                  theirs.microsPerStep, ours.microsPerStep / theirs.microsPerStep, ours.hits, theirs.hits);
    }
  }

 private:
  struct Figures {
    double microsPerStep = 0;
    long hits = 0;
  };
  std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  // A copy, because argv has no room for another flag.
  std::vector<char*> args(argv, argv + argc);
  std::string shuffle = "--benchmark_enable_random_interleaving=true";  // a flag given after it still wins
  args.insert(args.begin() + 1, shuffle.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RegisterCases();
  // Collects figures while the benchmarks run, so PrintRatios has to come after them.
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
