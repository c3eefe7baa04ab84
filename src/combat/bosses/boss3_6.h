#pragma once

#include <array>
#include <string>

#include "combat/bosses/boss_script.h"
#include "combat/units/direction.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
class CanonController;
class EnemyAI;
class HealthSystem;

// The ninja boss. It runs at the hero (it cannot be hurt on the way), leaps into a slam that sticks
// its sword in the ground for 4 s (the opening), and, struck three times or more in that window,
// answers with a hard blow. Twice it then charges, leaps onto the rooftop at the back of its arena
// and sends down its mini ninjas: the first time two, coming back once both are down; the second
// time all six, coming back once two of the new four are down. From then on a pass that ends in the
// hard blow ends with a star. Its hit points scale to the hero.
class Boss3_6 : public BossScript {
 public:
  enum class allStates { IDLE = 0, SHOOTING = 1, RELOADING = 2, JUMPING = 3, ATTACKING = 4, OTHER = 5 };
  static constexpr int kMiniEnemies = 6;

  static constexpr float kWakeNear = 9, kWakeFar = 1.5f;  // the fight starts with the hero this far off
  static constexpr float kApproachStep = 0.01f;
  static constexpr float kApproachTimeout = 8;  // a hero it cannot reach is leapt at all the same
  static constexpr float kSlamFrom = 1.2f;
  static constexpr float kStuckEffectAt = 0.45f;
  static constexpr float kSlamLands = 1;       // then it can be hurt ...
  static constexpr float kSwordStuck = 4;      // ... for this long
  static constexpr float kSwordFree = 0.2f;
  static constexpr float kMeleeRange = 6;
  static constexpr int kHitsForHardBlow = 3;
  static constexpr int kHitsForSecondLeap = 5;  // more hits than this in all
  static constexpr float kHardBlow = 1;
  static constexpr float kCharge = 2.6f;
  static constexpr int kChargeFlashes = 10;
  static constexpr float kInTheAir = 0.5f;
  static constexpr float kLanding = 1;
  static constexpr float kWatchMinis = 1;      // how often it looks whether its minis are down
  static constexpr float kStarThrow = 1;
  static constexpr float kArenaReach = 9;      // it never goes further than this past its arena's middle
  static constexpr int kSecondSummonDown = 2;  // of mini enemies 3 to 6
  // Its spots, from the middle of its arena (the camera lock): the rooftop it leaps to and the place
  // it leaps back to. The level puts the roof there.
  static constexpr engine::Vector3 kRoofSpot{-6, 2, -3.2f};
  static constexpr engine::Vector3 kReturnSpot{0, 0, 0};
  static constexpr std::array<engine::Vector3, kMiniEnemies> kMiniSpots{
      {{-4.5f, 0, -1.2f}, {-7.5f, 0, 1.2f}, {-4, 0, 1.8f}, {-8, 0, -1}, {-5, 0, 0.4f}, {-7, 0, -0.2f}}};

  allStates curState = allStates::IDLE;
  engine::Handle<EnemyAI> myEnemy;
  engine::Handle<HealthSystem> health;
  engine::Handle<CanonController> canon;  // throws it through the air for its leaps
  std::string miniEnemy;  // the template of its mini enemies, made when it starts
  std::array<engine::Handle<engine::GameObject>, kMiniEnemies> miniEnemies;
  engine::Handle<engine::GameObject> jumpBuilding1, jumpSpot1;
  engine::Handle<engine::GameObject> stuckSpawnLeft;  // where the dust of the stuck sword rises
  std::string stuckEffect;
  int jumpCounter = 0;
  int hitCounter = 0;  // blows it has taken in all
  bool gotHit = false;
  bool shootShuriken = false;
  bool jumped = false;  // away on the rooftop
  int axeStuckDirection = 1;

  static void RegisterMethods(engine::MethodTable& methods);
  // Gives the body its star, places its spots and its hidden mini enemies, scales its hit points to
  // the hero.
  void Start() override;
  // Counts its blows taken, keeps it in its arena and facing its stuck sword, starts the fight with
  // the hero in range. Once, when its hit points are gone: every routine stops, its mini enemies and
  // its body die, state OTHER.
  void Update() override;
  void OnEnable() override;
  // Switched off (a dialog's pause) it drops the pass under way and stands still.
  void OnDisable() override;

  void SpawnStuckEffect();
  // Shows mini enemy k when show[k] (and it is still alive), hides it otherwise.
  void ShowHideMiniEnemies(const std::array<bool, kMiniEnemies>& show);
  // (Re)starts the attack pass, ending the one under way.
  void StartAttack();
  // Mini enemy k is down: killed, or gone.
  bool MiniDown(int k) const;

 private:
  engine::Routine AttackPass();
  engine::Routine Approach();
  engine::Routine LeapingSlam();
  engine::Routine HardBlow();
  engine::Routine Charge();
  engine::Routine FirstLeap();
  engine::Routine SecondLeap();
  engine::Routine StarThrow();
  engine::Routine LeapBack();
  void Leap(engine::GameObject* spot);
  void Land();
  void ToBody(const char* trigger);
  void BodyBool(const char* name, bool on);
  void Strike(int blow);
  bool Dead() const;
  void Die();
  engine::RoutineHandle mainC_;
  bool deathHandled_ = false;
  int countedDamage_ = 0;  // the body's blow count already added to hitCounter
};
