/*
 * Runs a boss fight as one attack pass that keeps restarting itself. Update waits in IDLE until
 * the hero is in range, then starts AttackPass, which awaits its steps as child routines and calls
 * StartAttack on each way out. The pass and Update share the body's damageCounter, so
 * countedDamage_ has to be reset together with it. jumpCounter decides which leap is still to
 * come, and jumped tells Update to leave the body untriggered. A Leap switches the body off, so a
 * Land has to follow it.
 */
#include "combat/bosses/boss3_6.h"

#include <algorithm>
#include <cmath>

#include "combat/bosses/boss_hit_points.h"
#include "combat/bosses/canon_controller.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/health_system.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {
constexpr int kSlamStep = 0, kHardStep = 1;  // the body's blows, in its attack list

// Height is left out, so an offset of 3 in x and 4 in z gives 5 whatever the y values are.
float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

// LeapingSlam passes the first name to Invoke, so the two strings have to stay equal.
void Boss3_6::RegisterMethods(engine::MethodTable& m) {
  m.Add("SpawnStuckEffect", &Boss3_6::SpawnStuckEffect);
  m.Add("StartAttack", &Boss3_6::StartAttack);
}

void Boss3_6::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (!health) health = GetComponent<HealthSystem>();
  KeepNormalLook();
  EnemyAI* ai = myEnemy.Get();
  if (ai) ai->currentWeapon = Star(*ai);
  // Its spots hang off the middle of its arena.
  const engine::Vector3 middle = ai ? ai->lockCameraPos : transform().position();
  // Only x is counted from the arena's middle; y and z are taken as world values. With the middle
  // at x = 20, kRoofSpot becomes (14, 2, -3.2).
  auto spot = [&](const char* name, engine::Vector3 offset) {
    engine::GameObject* marker = engine::GameObject::Create(name);
    marker->transform().SetPosition({middle.x + offset.x, offset.y, offset.z});
    return engine::Handle<engine::GameObject>(marker);
  };
  if (!jumpBuilding1) jumpBuilding1 = spot("NinjaRoofSpot", kRoofSpot);
  if (!jumpSpot1) jumpSpot1 = spot("NinjaReturnSpot", kReturnSpot);
  // Its mini enemies wait, hidden, at the foot of the rooftop.
  for (size_t k = 0; k < miniEnemies.size() && !miniEnemy.empty(); ++k) {
    const engine::Vector3 offset = kMiniSpots[k];
    engine::GameObject* mini =
        engine::Templates::Instantiate(miniEnemy, {middle.x + offset.x, offset.y, offset.z});
    // The handles left empty by this break count as down in MiniDown, so no leap waits for a mini
    // enemy that was never made.
    if (!mini) break;
    mini->SetActive(false);
    miniEnemies[k] = mini;
  }
  if (HealthSystem* hp = health.Get())
    ApplyBossHitPoints(*hp, BossStatsFor(EnemyActions::AllEnemyTypes::Boss_3_6, CurrentHeroLevels()).hitPoints);
}

void Boss3_6::OnEnable() {
  if (EnemyAI* ai = myEnemy.Get()) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
}

void Boss3_6::OnDisable() {
  StopAllCoroutines();
  CancelInvoke();
  if (EnemyAI* ai = myEnemy.Get()) ai->SetEnemyTactic(ENEMYTACTIC::STANDSTILL);
  // Update starts a pass only from IDLE, so without this step the boss would not attack again once
  // switched back on. OTHER is kept, as a dead boss must not wake.
  if (curState == allStates::SHOOTING) curState = allStates::IDLE;
}

bool Boss3_6::Dead() const {
  const HealthSystem* hp = health.Get();
  const EnemyAI* ai = myEnemy.Get();
  return (hp && hp->CurrentHp <= 0) || (ai && ai->isDead);
}

void Boss3_6::Update() {
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  if (Dead()) return Die();
  // Only the rise since the last look is added: with 2 counted and the body at 5, hitCounter grows
  // by 3. A counter that has dropped adds nothing and is simply taken over below.
  if (ai->damageCounter > countedDamage_) {
    hitCounter += ai->damageCounter - countedDamage_;
    gotHit = true;
  }
  countedDamage_ = ai->damageCounter;
  ai->triggered = !jumped;
  engine::Vector3 at = transform().position();
  // Only the side towards negative x is bounded: with the middle at 20, an x of 10 is put back to
  // 11. The rooftop, 6 from the middle, lies inside this bound.
  if (const float bound = ai->lockCameraPos.x - kArenaReach; at.x < bound) {
    at.x = bound;
    transform().SetPosition(at);
  }
  if (curState == allStates::IDLE && ai->target) {
    const float d = Planar(ai->target->transform().position(), at);
    // kWakeNear is the outer limit and kWakeFar the inner one, both exclusive: a hero at 5 starts
    // the fight, one at 9 or at 1.5 does not.
    if (d < kWakeNear && d > kWakeFar) {
      curState = allStates::SHOOTING;
      StartAttack();
      return;
    }
  }
  // Repeated each frame so that the boss keeps the direction of its slam while the sword is stuck,
  // even if the hero walks round it.
  if (ai->axeStuck) Face(*ai, axeStuckDirection);
}

// Update calls this on each frame the boss is dead, so the flag lets the work run once. The
// routines stop before the body dies; a pass still running could otherwise make it invincible
// again or start another blow.
void Boss3_6::Die() {
  if (deathHandled_) return;
  deathHandled_ = true;
  BodyBool("SwordStuck", false);
  curState = allStates::OTHER;
  StopAllCoroutines();
  CancelInvoke();
  SetBodyLook(normalMat);
  // Its mini enemies fall with it; those never sent down are simply gone.
  for (const auto& handle : miniEnemies) {
    engine::GameObject* mini = handle.Get();
    if (!mini) continue;
    auto* unit = mini->GetComponent<EnemyAI>();
    if (mini->activeInHierarchy() && unit && unit->HasStarted())
      unit->Death();
    else
      engine::Destroy(mini);
  }
  EnemyAI* ai = myEnemy.Get();
  BodyBool("HoldSword", false);
  ToBody("Death");
  // Death can come in the middle of a leap, when Leap has switched the body off, or while a step
  // has it invincible. Both are undone before Death is called.
  ai->SetEnabled(true);
  ai->isInvincible = false;
  ai->Death();
  ai->isDead = true;
}

void Boss3_6::SpawnStuckEffect() {
  const engine::GameObject* point = stuckSpawnLeft.Get();
  if (!point || stuckEffect.empty()) return;
  engine::Templates::Instantiate(stuckEffect, point->transform().position());
}

// A dead mini enemy keeps its active state, so the second summons does not switch on those killed
// in the first. The scale is set for dead and living alike.
void Boss3_6::ShowHideMiniEnemies(const std::array<bool, kMiniEnemies>& show) {
  for (int k = 0; k < kMiniEnemies; ++k) {
    engine::GameObject* mini = miniEnemies[static_cast<size_t>(k)].Get();
    if (!mini) continue;
    const auto* hp = mini->GetComponent<HealthSystem>();
    if (hp && hp->CurrentHp > 0) mini->SetActive(show[static_cast<size_t>(k)]);
    mini->transform().SetLocalScale(engine::Vector3::one() * (show[static_cast<size_t>(k)] ? 1.0f : 0.0f));
  }
}

// An empty handle or a missing HealthSystem also counts as down, which keeps the waiting loops in
// the leaps from running for ever.
bool Boss3_6::MiniDown(int k) const {
  const engine::GameObject* mini = miniEnemies[static_cast<size_t>(k)].Get();
  const auto* hp = mini ? mini->GetComponent<HealthSystem>() : nullptr;
  return !hp || hp->CurrentHp <= 0;
}

// The old handle is stopped before the new pass takes its place, so that two passes never drive
// the body at once. AttackPass itself ends through here.
void Boss3_6::StartAttack() {
  StopCoroutine(mainC_);
  mainC_ = StartCoroutine(AttackPass(), "AttackPass");
}

void Boss3_6::ToBody(const char* trigger) {
  if (EnemyAI* ai = myEnemy.Get())
    if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorTrigger(trigger);
}

void Boss3_6::BodyBool(const char* name, bool on) {
  if (EnemyAI* ai = myEnemy.Get())
    if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool(name, on);
}

// A blow beyond the end of the list is skipped: with one blow listed, kHardStep gives 1 <= 1 and
// nothing is struck.
void Boss3_6::Strike(int blow) {
  EnemyAI* ai = myEnemy.Get();
  if (!ai || static_cast<int>(ai->AttackList.size()) <= blow) return;
  ai->AttackCounter = blow;
  ai->ATTACK(false, "");
}

engine::Routine Boss3_6::AttackPass() {
  engine::Log::Info("starting attack");
  // Up to the second leap, each pass starts with the mini enemies hidden. Afterwards jumpCounter
  // is 2, and those still alive from the second summons stay in play.
  if (jumpCounter <= 1) ShowHideMiniEnemies({});
  co_await engine::WaitForSeconds{1};
  EnemyAI* ai = myEnemy.Get();
  ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
  const engine::RoutineHandle approach = StartCoroutine(Approach(), "Approach");
  co_await approach;
  const engine::RoutineHandle leapingSlam = StartCoroutine(LeapingSlam(), "LeapingSlam");
  co_await leapingSlam;
  // Leaving here keeps damageCounter, so blows taken in this slam still count towards the hard
  // blow in the next pass.
  if (!ai->target || ai->distanceToTarget.magnitude() > kMeleeRange) co_return StartAttack();
  engine::Log::Info("Attacking melee");
  gotHit = false;
  ai->defendChance = 0;
  if (ai->damageCounter < kHitsForHardBlow) {
    // Both are cleared together. If countedDamage_ stayed at 2 and a new blow raised the counter
    // from 0 to 1 before the next Update, that blow would be missed.
    ai->damageCounter = countedDamage_ = 0;
    co_return StartAttack();
  }
  const engine::RoutineHandle hardBlow = StartCoroutine(HardBlow(), "HardBlow");
  co_await hardBlow;
  if (jumpCounter == 0) {
    const engine::RoutineHandle firstLeap = StartCoroutine(FirstLeap(), "FirstLeap");
    co_await firstLeap;
    co_return StartAttack();
  }
  // The total since the fight began counts here, not the blows of this pass: 5 restarts the pass,
  // 6 goes on. After the second leap the total stays above the limit, so this test no longer holds
  // back the star.
  if (hitCounter <= kHitsForSecondLeap) co_return StartAttack();
  if (jumpCounter == 1) {
    const engine::RoutineHandle secondLeap = StartCoroutine(SecondLeap(), "SecondLeap");
    co_await secondLeap;
  }
  const engine::RoutineHandle starThrow = StartCoroutine(StarThrow(), "StarThrow");
  co_await starThrow;
  StartAttack();
}

engine::Routine Boss3_6::Approach() {
  EnemyAI* ai = myEnemy.Get();
  const double start = engine::Time::GameTime();
  while (ai->target && ai->distanceToTarget.magnitude() > kSlamFrom &&
         engine::Time::GameTime() - start < kApproachTimeout) {
    engine::Log::Info("ninja boss running");
    ai->isInvincible = true;
    ai->WalkTo(0.5f, 10, true);
    // LeapingSlam switches the agent off, so each new approach has to switch it on again.
    if (auto* agent = ai->agent.Get()) agent->SetEnabled(true);
    if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorFloat("MovementSpeed", 1);
    co_await engine::WaitForSeconds{kApproachStep};
  }
}

// Counted from the blow, the dust comes at 0.45 s, the boss can be hurt from 1 s, the sword comes
// free at 5 s, and at 5.2 s the boss is invincible again.
engine::Routine Boss3_6::LeapingSlam() {
  EnemyAI* ai = myEnemy.Get();
  engine::Log::Info("ninja boss running not");
  FaceTarget(*ai);
  // Stored before axeStuck is set, because Update turns the boss to this value as soon as it sees
  // the flag.
  axeStuckDirection = ai->currentDirection;
  if (auto* agent = ai->agent.Get()) agent->SetEnabled(false);
  BodyBool("SwordStuck", true);
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorFloat("MovementSpeed", 0);
  Invoke("SpawnStuckEffect", kStuckEffectAt);
  ai->currentWeapon = Star(*ai);
  Strike(kSlamStep);
  ai->axeStuck = true;
  PlayHere("Boss4_Slam");
  co_await engine::WaitForSeconds{kSlamLands};
  ai->isInvincible = false;
  co_await engine::WaitForSeconds{kSwordStuck};
  BodyBool("SwordStuck", false);
  co_await engine::WaitForSeconds{kSwordFree};
  ai->axeStuck = false;
  ai->isInvincible = true;
}

engine::Routine Boss3_6::HardBlow() {
  EnemyAI* ai = myEnemy.Get();
  if (ai->AttackList.size() > kHardStep) ai->AttackList[kHardStep].knockDown = false;
  Strike(kHardStep);
  ai->isInvincible = true;
  co_await engine::WaitForSeconds{kHardBlow};
  // Strike may have returned without a blow, so there may be no last attack to change.
  if (ai->lastAttack) {
    ai->lastAttack->knockDown = true;
    ai->lastAttack->DefenceOverride = true;
  }
  co_await engine::WaitForSeconds{kHardBlow};
}

// The flashing runs alongside and is not awaited; the charge lasts kCharge whatever the flashes
// take. Invincibility is left on for the caller to deal with.
engine::Routine Boss3_6::Charge() {
  EnemyAI* ai = myEnemy.Get();
  ai->isInvincible = true;
  ToBody("Boost");
  PlayHere("Boss4_Charge");
  StartCoroutine(Flash(kChargeFlashes), "Flash");
  co_await engine::WaitForSeconds{kCharge};
}

// The body is switched off even when there is no launcher or no spot. The boss then stays where it
// is, but still needs Land to get its body back.
void Boss3_6::Leap(engine::GameObject* spot) {
  EnemyAI* ai = myEnemy.Get();
  ToBody("NinjaJump");
  PlayHere("Boss4_Jump");
  ai->SetEnabled(false);
  if (CanonController* launcher = canon.Get(); launcher && spot) {
    launcher->_bullseye = spot;
    launcher->Launch();
  }
}

void Boss3_6::Land() {
  EnemyAI* ai = myEnemy.Get();
  ai->SetEnabled(true);
  ai->SetVelocity(engine::Vector3::zero());
}

engine::Routine Boss3_6::FirstLeap() {
  const engine::RoutineHandle charge = StartCoroutine(Charge(), "Charge");
  co_await charge;
  EnemyAI* ai = myEnemy.Get();
  ai->isInvincible = false;
  jumped = true;
  ai->SetEnemyTactic(ENEMYTACTIC::STANDSTILL);
  // Set before the jump, so a pass dropped in mid-leap and started again does not repeat the first
  // summons.
  jumpCounter = 1;
  Leap(jumpBuilding1.Get());
  co_await engine::WaitForSeconds{kInTheAir};
  ToBody("NinjaFalling");
  ShowHideMiniEnemies({true, true, false, false, false, false});
  PlayHere("Boss4_Summon");
  co_await engine::WaitForSeconds{kLanding};
  Land();
  while (!MiniDown(0) || !MiniDown(1)) co_await engine::WaitForSeconds{kWatchMinis};
  // Reached once mini enemies 0 and 1 are both down. They are looked at once a second, so the leap
  // back can come up to a second late.
  const engine::RoutineHandle leapBack = StartCoroutine(LeapBack(), "LeapBack");
  co_await leapBack;
  FaceTarget(*ai);
}

engine::Routine Boss3_6::SecondLeap() {
  const engine::RoutineHandle charge = StartCoroutine(Charge(), "Charge");
  co_await charge;
  EnemyAI* ai = myEnemy.Get();
  ai->SetEnemyTactic(ENEMYTACTIC::STANDSTILL);
  jumpCounter = 2;
  Leap(jumpBuilding1.Get());
  co_await engine::WaitForSeconds{kInTheAir};
  ToBody("NinjaFalling");
  jumped = true;
  ShowHideMiniEnemies({true, true, true, true, true, true});
  PlayHere("Boss4_Summon");
  co_await engine::WaitForSeconds{kLanding};
  Land();
  FaceTarget(*ai);
  // Indices 0 and 1 belong to the first summons and are not counted. With 2 and 4 down the sum is
  // 2 and the wait ends, though 3 and 5 may still be fighting.
  auto downOfTheFour = [this] {
    int down = 0;
    for (int k = 2; k < kMiniEnemies; ++k) down += MiniDown(k);
    return down;
  };
  while (downOfTheFour() < kSecondSummonDown) co_await engine::WaitForSeconds{kWatchMinis};
  engine::Log::Info("jumping");
  const engine::RoutineHandle leapBack = StartCoroutine(LeapBack(), "LeapBack");
  co_await leapBack;
}

engine::Routine Boss3_6::LeapBack() {
  Leap(jumpSpot1.Get());
  co_await engine::WaitForSeconds{kInTheAir};
  // Cleared while still in the air, so Update has the body triggered again by the time Land
  // switches it on.
  jumped = false;
  ToBody("NinjaFalling");
  co_await engine::WaitForSeconds{kLanding};
  Land();
}

engine::Routine Boss3_6::StarThrow() {
  EnemyAI* ai = myEnemy.Get();
  shootShuriken = true;
  ai->currentWeapon = Star(*ai);
  ai->ATTACK(true, "ThrowShuriken");
  co_await engine::WaitForSeconds{kStarThrow};
  shootShuriken = false;
  Land();
  // The next hard blow has to be earned anew, while hitCounter keeps its total.
  ai->damageCounter = countedDamage_ = 0;
}
