/*
 * Decides what an enemy does each frame and keeps its body and nav agent in step with that choice.
 * Update refreshes the distance and range band, lets the enemy back off, then hands over to AI,
 * which tries the type's own row, the ranged weapon and finally the tactic walk or close attack.
 * FixedUpdate runs on the physics step: it derives the walk state, handles falls and stops the
 * body when the AI is off. The two share enemyState, distanceToTarget and attackWalk, so a change
 * in one shows in the other. UsePath switches path finding on or off from a repeating timer.
 */
#include "combat/enemies/enemy_ai.h"

#include <cmath>

#include "combat/enemies/enemy_manager.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/weapon.h"
#include "core/flow/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {
// DEATH does not count as lying, so callers test isDead separately before they decide about the
// nav agent.
bool Lying(UNITSTATE s) {
  return s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::STANDUP;
}
}  // namespace

void EnemyAI::RegisterMethods(engine::MethodTable& m) {
  EnemyActions::RegisterMethods(m);
  // AI asks for this method by the same string in Invoke, so the two strings must change together.
  m.Add("RecoverFromAttack", &EnemyAI::RecoverFromAttack);
  m.Add("CreateSuicideBomb", &EnemyAI::CreateSuicideBomb);
}

void EnemyAI::Start() {
  if (!animator) animator = GetComponentInChildren<UnitAnimator>();
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
  weaponBoneParent = weaponBone;
  InvokeRepeating("UsePath", 1, 4);
  EnemyManager::enemyList->emplace_back(&gameObject());
  OnStart();
  if (canPickUpWeapon) InvokeRepeating("PickupWeapon", 1, 1);
  if (hasWeaponFromStart) EquipStartWeapon(startWeaponName);
}

void EnemyAI::OnEnable() {
  if (!hasWeaponFromBeginning) return;
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  // Until SetTriggered runs three seconds later, UsePath and LateUpdate do nothing and FixedUpdate
  // stops after its state and crate checks.
  AgentOn(false);
  triggered = false;
  Invoke("SetTriggered", 3);
}

// The x gap picks the band and depth can only demote a hit: with attackRangeDistance 1.4 and
// hitZRange 1, a target at dx 1.2 is in ATTACKRANGE at dz 0.4 but in CLOSERANGE at dz 0.6. Without
// a target the answer is FARRANGE, and distance and distanceToTarget keep their last values.
RANGE EnemyAI::GetDistanceToTarget() {
  if (!target) return RANGE::FARRANGE;
  distanceToTarget = target->transform().position() - transform().position();
  distance = distanceToTarget.magnitude();
  const float dx = std::abs(distanceToTarget.x), dz = std::abs(distanceToTarget.z);
  if (dx <= attackRangeDistance) return dz < hitZRange * 0.5f ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
  if (dx < midRangeDistance) return RANGE::CLOSERANGE;
  if (dx > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
  return RANGE::FARRANGE;
}

void EnemyAI::Update() {
  if (!GameManager::instance || !GameManager::instance->gameStarted) return;
  if (developerMode && engine::Input::GetKeyDown(engine::Key::P)) PickupWeapon();
  TrackGround();
  if (gotHit) {
    // A hit restarts the weapon search timer, so the next search comes a full second later.
    if (canPickUpWeapon) {
      CancelInvoke("PickupWeapon");
      InvokeRepeating("PickupWeapon", 1, 1);
    }
    gotHit = false;
  }
  if (alwaysFollowCrate) CrateSeeker();
  if (grabbed) transform().SetPosition(fixedPos);
  if (!target || !enableAI) {
    Ready();
    return;
  }
  range = GetDistanceToTarget();
  AnimBool("AttackWalk", false);
  // Cleared before StepBackFromHero, which may set it again, so a step back lasts only while its
  // conditions hold in the current frame.
  attackWalk = false;
  if (isDead) return;
  StepBackFromHero();
  // Spotting takes effect on the following frame. Nothing here clears it, so an enemy that has
  // spotted its target keeps deciding even beyond sightDistance.
  if (targetSpotted)
    AI();
  else if (distanceToTarget.magnitude() < sightDistance)
    targetSpotted = true;
  if (attackWalk) {
    AnimFloat("MovementSpeed", -0.4f);
    AnimBool("AttackWalk", true);
  }
}

void EnemyAI::CrateSeeker() {
  if (Now() - cratePickupCheckTime < 3) return;
  cratePickupCheckTime = Now();
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  const bool heroNear =
      hero && engine::Vector3::Distance(hero->transform().position(), transform().position()) < sightDistance;
  if (hasCrate) {
    attackRangeDistance = 1.4f;
    if (heroNear) target = hero;
    return;
  }
  attackRangeDistance = 0.8f;
  // A crate closer than 8 overwrites target, so the last match in the list wins. The hero is taken
  // only when no active target is left.
  for (engine::GameObject* crate : engine::GameObject::FindGameObjectsWithTag("Crate"))
    if (engine::Vector3::Distance(crate->transform().position(), transform().position()) < 8) target = crate;
  if ((!target || !target->activeInHierarchy()) && heroNear) {
    attackRangeDistance = 1.4f;
    target = hero;
    playerCombat = hero->GetComponent<HeroUnit>();
    canKick = canPunch = true;
  }
}

void EnemyAI::StepBackFromHero() {
  if (enemyTactic == ENEMYTACTIC::STANDSTILL || !isGrounded || hasCrate || isBossAI || !canWalk) return;
  AnimFloat("HasCrate", 0);
  if (!Contains(MaintainDistanceStates, enemyState) || distance >= 2 || !canWalkBack ||
      std::abs(distanceToTarget.z) >= 0.5f || !playerMovement)
    return;
  const DIRECTION heroFacing = playerMovement->getCurrentDirection();
  const bool heroMoves = playerMovement->BodyVelocity().x != 0;
  float goal = 0;
  if (currentDirection == -1 && heroFacing == DIRECTION::Left && heroMoves)
    goal = target->transform().position().x + 1.5f;
  else if (currentDirection == 1 && heroFacing == DIRECTION::Right && heroMoves)
    goal = target->transform().position().x - 1.5f;
  else
    return;
  const engine::Vector3 own = transform().position();
  // The step eases towards a point 1.5 from the hero instead of jumping there. With the goal at
  // 11.5, the enemy at 11 and a 0.02 s frame, the factor is 0.1 and the new x is 11.05.
  transform().SetPosition({engine::Mathf::Lerp(own.x, goal, 5 * engine::Time::DeltaTime()), own.y, own.z});
  AnimFloat("MovementSpeed", -0.4f);
  AnimBool("AttackWalk", true);
  attackWalk = true;
}

void EnemyAI::ThrowNew(const char* name, const char* trigger) {
  auto thrown = std::make_shared<Weapon>();
  thrown->weaponName = name;
  thrown->isThrowWeapon = true;
  thrown->damageObject = DamageObject(bulletDamage, &gameObject());
  thrown->damageObject.animTrigger = trigger;
  currentWeapon = thrown;
}

void EnemyAI::AI() {
  if (rb && rb->velocity().magnitude() > 10) rb->SetVelocity(engine::Vector3::zero());
  if (grabbed) return;
  // An empty weapon bone means the held model is gone, so the weapon goes too. This has to come
  // before the ThrowNew calls, which put no model on the bone: a later check would drop their
  // weapon before RangedWeaponStep or AttackInRange could read it.
  if (!bossTraits.keepsWeaponWithoutModel && weaponBoneParent &&
      weaponBoneParent->transform().childCount() == 0)
    currentWeapon.reset();
  if (triggered && !bossTraits.turnsOnlyWhileWalking) LookAtTarget(target.Get());
  if (IsType(AllEnemyTypes::AxeMan) && Now() - lastAttackTime > weaponAttackInterval + 3 &&
      range != RANGE::ATTACKRANGE &&
      std::abs(transform().position().z - target->transform().position().z) < 0.3f) {
    ThrowNew("Axe", "ThrowAxe");
    // While this is false, FixedUpdate returns before its speed check, so the ATTACK state set
    // next is not turned into WALK during the throw. RecoverFromAttack lifts the block after 2
    // seconds.
    axemanRecovered = false;
    enemyState = UNITSTATE::ATTACK;
    Invoke("RecoverFromAttack", 2);
    AgentOn(false);
    ATTACK(true, "ThrowAxe");
  }
  if (TypeRow()) return;
  if (RangedWeaponStep()) return;
  MovementStep();
}

// True ends the frame's decision in AI, so the common weapon and movement steps are skipped; rows
// that still want to walk call MovementStep themselves.
bool EnemyAI::TypeRow() {
  const float sinceAttack = Now() - lastAttackTime;
  switch (curEnemyType) {
    case AllEnemyTypes::Ninja:
      if (sinceAttack > weaponAttackInterval && range != RANGE::ATTACKRANGE) {
        MovementStep();
        return true;
      }
      return false;
    case AllEnemyTypes::Bomber:
      if (sinceAttack > weaponAttackInterval && std::abs(distanceToTarget.x) < 2 * sightDistance) {
        lastAttackTime = Now();
        ThrowNew("Bomb", "ThrowGrenade");
        enemyState = UNITSTATE::ATTACK;
        Invoke("GoToIdle", 2);
        ATTACK(true, "ThrowGrenade");
        return true;
      }
      return false;
    case AllEnemyTypes::Boss_2_4:
      enemyState = UNITSTATE::IDLE;
      if (sinceAttack > weaponAttackInterval + 1 && !isInvincible &&
          !(playerCombat && playerCombat->state() == UNITSTATE::KNOCKDOWN)) {
        lastAttackTime = Now();
        ThrowNew("Bomb", "ThrowGrenade");
        Invoke("GoToIdle", 2);
        gameObject().SendMessage("ThrowBombs");  // the bomber boss's script throws
      }
      MovementStep();
      return true;
    case AllEnemyTypes::Boss_1_6:
    case AllEnemyTypes::Boss_4_6:
      MovementStep();
      return true;
    case AllEnemyTypes::Boss_2_9:
      return true;
    case AllEnemyTypes::Boss_3_6:
      if (agent && agent->enabled()) return true;
      enemyState = UNITSTATE::IDLE;
      ThrowNew("Shuriken", "ThrowShuriken");
      return true;
    case AllEnemyTypes::Boss_3_12:
      ThrowNew("Katana", "SwordAttack1");
      return true;
    default:
      return false;
  }
}

bool EnemyAI::RangedWeaponStep() {
  if (!currentWeapon || !(currentWeapon->isShootWeapon || currentWeapon->isThrowWeapon)) return false;
  Weapon& w = *currentWeapon;
  if (Now() - lastAttackTime <= attackInterval || w.weaponName.empty() || !PlayerIsWithinRange())
    return false;
  const std::string trigger = w.damageObject.animTrigger;
  if (alwaysFollowCrate && w.weaponName == "Crate") {
    if (Now() - weaponEquipTime < 2) return false;
    ATTACK(true, trigger);
    hasCrate = false;
    AnimFloat("HasCrate", 0);
    return true;
  }
  if (w.weaponName != "Crate" && w.timesToUse > 1) {
    ATTACK(true, trigger);
  } else if (w.weaponName != "Crate") {
    if (!w.weaponToSpawnOnDestroy.empty()) StartCoroutine(SpawnProjectileAI(w.weaponToSpawnOnDestroy, 0.2f));
    // Clearing the name marks the weapon as spent: the empty-name test above turns later calls
    // away, and AttackInRange no longer treats it as named.
    w.weaponName.clear();
    DestroyHeldModel();
    AnimTrigger("SwingWeapon");
  } else if (!hasCrate) {
    ATTACK(true, trigger);
  }
  // After these attacks the frame still goes on to MovementStep; only a crate thrown by a crate
  // follower ends it.
  return false;
}

void EnemyAI::MovementStep() {
  if (IsType(AllEnemyTypes::Bomber)) return;
  const bool path = agent && agent->enabled();
  if (range != RANGE::ATTACKRANGE) {
    switch (enemyTactic) {
      case ENEMYTACTIC::ENGAGE:
        WalkTo(attackRangeDistance, 0, path);
        break;
      case ENEMYTACTIC::KEEPCLOSEDISTANCE:
        WalkTo(closeRangeDistance, RangeMarging, path);
        break;
      case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
        WalkTo(midRangeDistance, RangeMarging, path);
        break;
      case ENEMYTACTIC::KEEPFARDISTANCE:
        WalkTo(farRangeDistance, RangeMarging, path);
        break;
      case ENEMYTACTIC::STANDSTILL:
        Ready();
        break;
    }
  } else {
    AttackInRange();
  }
  if (hasCrate && rb) AnimFloat("MovementSpeed", rb->velocity().sqrMagnitude());
  const bool heroMoves = playerMovement && playerMovement->BodyVelocity().magnitude() > 0.1f;
  if (attackWalk && heroMoves) {
    AnimFloat("MovementSpeed", -0.4f);
    AnimBool("AttackWalk", true);
  }
}

void EnemyAI::AttackInRange() {
  if (bossTraits.closeAttacksOnlyStuckOrSpinning && !(axeStuck || spinningBoss)) return;
  // An armed enemy that is no boss may strike once a second has passed, however long
  // attackInterval is; the others wait for attackInterval below.
  if (!isBossAI && currentWeapon && Now() - lastAttackTime > 1)
    ATTACK(true, currentWeapon->damageObject.animTrigger);
  if (Now() - lastAttackTime > attackInterval) {
    const bool named = currentWeapon && !currentWeapon->weaponName.empty();
    ATTACK(named, named ? currentWeapon->damageObject.animTrigger : "");
  } else if (isBossAI && enemyState != UNITSTATE::ATTACK) {
    // Between blows a boss stands ready; a blow under way ends by itself.
    Ready();
  }
}

void EnemyAI::FixedUpdate() {
  const float speed = rb ? rb->velocity().magnitude() : 0;
  if (isBossAI && axeStuck) enemyState = UNITSTATE::DEFEND;
  if (IsType(AllEnemyTypes::AxeMan) && !axemanRecovered) return;
  // Movement overwrites every state but the two knockdown ones, even ATTACK or STANDUP. Those two
  // must survive so that the check at the end of this method still sees the enemy as lying and
  // keeps its agent off.
  if (!isDead && !isBossAI && speed > 0.1f && enemyState != UNITSTATE::KNOCKDOWN &&
      enemyState != UNITSTATE::KNOCKDOWNGROUNDED)
    enemyState = UNITSTATE::WALK;
  if (enemyState == UNITSTATE::WALK && speed > 4 && distance > 4) AnimFloat("MovementSpeed", 1);
  if (hasCrate) AnimFloat("HasCrate", 1);
  if (!triggered) return;
  // Death freezes only a grounded enemy; one killed in the air is frozen here after landing.
  if (isDead && isGrounded) {
    if (rb) rb->isKinematic = true;
    if (capsule) capsule->SetEnabled(false);
    return;
  }
  FixedUpdateActions();
  if (triggerObject && std::abs(distanceToTarget.x) < 3) {
    triggerObject->SetEnabled(true);
    if (enemyState == UNITSTATE::IDLE || enemyState == UNITSTATE::WALK) AgentOn(true);
  }
  SetDestinationToTarget();
  // A kinematic body is carried by its script (the spinning boss under the floor), not falling.
  const bool carried = rb && rb->isKinematic;
  if (transform().position().y < -2 && !isDead && !carried) Death();
  if (hasCrate && isGrounded && !isBossAI && !attackWalk && rb && std::abs(rb->velocity().x) > 2) {
    AnimFloat("MovementSpeed", 0.2f);
    AnimFloat("HasCrate", 1);
  }
  if (attackWalk) {
    AnimFloat("MovementSpeed", -0.4f);
    AnimBool("AttackWalk", true);
  }
  // Bosses and enemies without an agent need only enableAI; the others must also be alive and not
  // lying, or they are stopped.
  const bool keepsGoing = enableAI && (isBossAI || !agent || (!isDead && !Lying(enemyState)));
  if (keepsGoing) return;
  // A knockdown's launch is left alone; every other stop holds the body where it stands.
  if (isGrounded && rb && enemyState != UNITSTATE::KNOCKDOWN) rb->SetVelocity(engine::Vector3::zero());
  AgentOn(false);
}

void EnemyAI::LateUpdate() {
  if (triggered) LateUpdateActions();
}

void EnemyAI::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Death")) Death();
}

void EnemyAI::UsePath() {
  if (!triggered) return;
  if (!isBossAI && enemyTactic != ENEMYTACTIC::STANDSTILL) {
    if (!targetSpotted) return;
    if (!Lying(enemyState) && !isDead) {
      if ((enemyState == UNITSTATE::IDLE || enemyState == UNITSTATE::WALK) && distance < sightDistance) {
        AgentOn(true);
        // The agent moves the enemy from here on, so leftover body speed is cleared rather than
        // added to its steps.
        if (rb) rb->SetVelocity(engine::Vector3::zero());
      }
      return;
    }
  }
  // Reached by bosses, by STANDSTILL enemies and by those lying or dead.
  AgentOn(false);
}

void EnemyAI::WakeUpByProximity() {
  if (std::abs(distanceToTarget.x) >= 3 || triggered || triggerUsed) return;
  // Set at once because triggered turns true only three seconds later; calls in between would
  // otherwise schedule everything again.
  triggerUsed = true;
  engine::Log::Info("Getting triggered!");
  Invoke("SetTriggered", 3);
  InvokeRepeating("UsePath", 1, 4);
  if (triggerObject) triggerObject->SetEnabled(true);
}
