/*
 * Carries an enemy's strike from the decision to swing through to the damage dealt. ATTACK passes
 * a gate, may pick a chain, then punches, kicks, grabs or uses the weapon, and stores the chosen
 * step in lastAttack with a timed Ready to end it. CheckForHit builds its hit box from that same
 * lastAttack, strikes what it overlaps and wears the weapon. ThrowRow spawns projectiles after a
 * delay, and pendingThrow_ holds the weapon during that gap. currentWeapon, weapon and the model
 * on the hand bone are separate pieces of state.
 */
#include <algorithm>
#include <cmath>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "combat/units/hit_box.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/projectile_spawn_pos.h"
#include "combat/weapons/weapon.h"
#include "core/audio/global_audio_player.h"
#include "core/catalogue/inventory.h"
#include "core/flow/game_manager.h"
#include "core/flow/score_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"

namespace {

UNITSTATE HeroState(const HeroUnit* hero) { return hero ? hero->state() : UNITSTATE::IDLE; }
}  // namespace

// Compares depth alone: less than 0.3 apart on z, whatever the distance along x. Several throws
// wait for this because a projectile is given just a left or right direction.
bool EnemyActions::PlayerIsWithinRange() const {
  return target && std::abs(transform().position().z - target->transform().position().z) < 0.3f;
}

// Besides answering, this clears lastAttack for a regular enemy, even when the answer is false.
// Bosses skip both that and the attackStates test.
bool EnemyActions::AttackGate() {
  if (!isBossAI) {
    lastAttack.reset();
    if (!Contains(attackStates, enemyState)) return false;
  }
  if (distanceToTarget.y > 1.1f && (!bossTraits.attacksHeroAbove || axeStuck)) return false;
  if (axeStuck && bossTraits.noAttackWhileAxeStuck) return false;
  if (jumped) return false;
  const bool attacksDowned = IsType(AllEnemyTypes::Crate) || bossTraits.attacksKnockedDownHero;
  if (HeroState(playerCombat.Get()) == UNITSTATE::KNOCKDOWN && !attacksDowned) return false;
  if (playerMovement && playerMovement->JumpInProgress() && !AttackPlayerAirborne) return false;
  return true;
}

// Replaces AttackList with one random chain. A coin flip decides when punches and kicks are both
// usable; with neither, the old list stays. StrikeVictims later reads isUsingPunchCombo to choose
// between punch and kick damage.
void EnemyActions::ChooseChain() {
  Combos* chains = enemyCombo.Get();
  if (!chains) return;
  const bool punches = canPunch && !chains->combos.empty(), kicks = canKick && !chains->kickCombo.empty();
  bool punch = false;
  if (punches && kicks)
    punch = engine::Random::Range(0, 2) == 1;
  else if (punches)
    punch = true;
  else if (!kicks)
    return;
  const std::vector<ComboSet>& from = punch ? chains->combos : chains->kickCombo;
  AttackList = from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))].combo;
  isUsingPunchCombo = punch;
}

void EnemyActions::ATTACK(bool hasWeapon, std::string animeTrigger) {
  if (!AttackGate()) return;
  canWalk = false;
  // An EnableWalk pending from an earlier swing would give walking back before this one's second
  // is over.
  CancelInvoke("EnableWalk");
  Invoke("EnableWalk", 1);
  enemyState = UNITSTATE::ATTACK;
  Move(engine::Vector3::zero(), 0);
  if (hasWeapon && currentWeapon && currentWeapon->weaponName != "Bullet") {
    LookAtTarget(target.Get());
    TurnToDir(currentDirection);
  }
  if (PickRandomAttack && !AttackList.empty())
    AttackCounter = engine::Random::Range(0, static_cast<int>(AttackList.size()));
  // One draw in fifty is a grab if canGrabPlayer is set; canGrab below makes each start of a chain
  // a grab.
  bool grab = engine::Random::Range(0, 50) == 1 && canGrabPlayer;
  if (AttackCounter == 0 && !AttackList.empty()) {
    if (!useCombo) attackInterval = 3;
    if (canGrab) grab = true;
    ChooseChain();
  } else {
    const int onScreen = GameManager::instance ? GameManager::instance->numberOfEnemiesOnScreen : 0;
    // The pause grows with the crowd: a base of 1.5 with 4 enemies on screen gives 1.5 + 0.8 =
    // 2.3.
    attackInterval = originalAttackInterval + 0.2f * static_cast<float>(onScreen);
  }
  // The record of the step whose animation is started, so its hit check judges that same step.
  int step = AttackCounter;
  if (hasWeapon) {
    if (!WeaponAttack(animeTrigger)) return;
  } else {
    if (!grab) {
      if (!AttackList.empty()) AnimTrigger(AttackList[static_cast<size_t>(AttackCounter)].animTrigger);
    } else {
      if (playerCombat && playerCombat->CarriesCrate()) return;
      GrabHero();
    }
    // Unarmed attacks move along the chain and wrap at its end: three steps run 0, 1, 2, 0. Weapon
    // attacks leave the counter where it is.
    if (!PickRandomAttack && !AttackList.empty())
      AttackCounter = (AttackCounter + 1) % static_cast<int>(AttackList.size());
  }
  if (AttackList.empty()) return;
  step = std::clamp(step, 0, static_cast<int>(AttackList.size()) - 1);
  lastAttackTime = Now();
  lastAttack = AttackList[static_cast<size_t>(step)];
  lastAttack->inflictor = &gameObject();
  Invoke("Ready", lastAttack->duration);
}

// Holds the hero one unit in front and turned towards the enemy, then lets go after a second. An
// enemy at x 4 with direction 1 holds the hero at x 5 with direction -1.
void EnemyActions::GrabHero() {
  HeroUnit* hero = playerCombat.Get();
  if (!hero) return;
  const engine::Vector3 own = transform().position();
  hero->HeldAt({own.x + static_cast<float>(currentDirection), own.y, own.z + 0.5f},
               static_cast<DIRECTION>(-currentDirection));
  Invoke("LeavePlayerGrab", 1);
}

void EnemyActions::LeavePlayerGrab() {
  if (HeroUnit* hero = playerCombat.Get()) hero->HeroObject().SendMessage("LeaveGrab");
}

// The result tells ATTACK whether to record a step and time its Ready; false means that this
// attack either times its own end or was called off.
bool EnemyActions::WeaponAttack(const std::string& animeTrigger) {
  if (weapon) weapon->SetActive(true);
  if (auto* marker = GetComponentInChildren<ProjectileSpawnPos>()) bulletSpawnPoint = &marker->gameObject();
  if (!currentWeapon) {
    AnimTrigger(animeTrigger);
    return true;
  }
  const Weapon& w = *currentWeapon;
  if (!w.isThrowWeapon) {
    if (w.degenerateType == DEGENERATETYPE::DEGENERATEONUSE && w.timesToUse <= 1 &&
        !w.weaponToSpawnOnDestroy.empty()) {
      // Put a second ahead, so time counted from it starts when the Ready below falls due.
      lastAttackTime = Now() + 1;
      AnimTrigger("SwingWeapon");
      // Without this the unit would wait in ATTACK for a Ready that no step schedules.
      Invoke("Ready", 1);
      return false;
    }
    AnimTrigger(animeTrigger);
    return true;
  }
  return ThrowRow(animeTrigger);
}

// Picks the throw by weapon name. True with nothing spawned, as for a knife when the hero is out
// of line, still lets ATTACK record the step. Knife, grenade and crate leave currentWeapon empty,
// while axe, shuriken and bomb keep it for another throw.
bool EnemyActions::ThrowRow(const std::string& animeTrigger) {
  // The bomber boss's script throws its bombs; nothing leaves its hand here.
  if (IsType(AllEnemyTypes::Boss_2_4)) return true;
  const std::string name = currentWeapon->weaponName;
  const bool within = PlayerIsWithinRange();
  // Until its projectile appears, the weapon let go of is still this unit's: a blow drops it.
  const std::shared_ptr<Weapon> thrown = currentWeapon;
  auto spawn = [&](const char* projectile, float delay) {
    pendingThrow_ = thrown;
    StartCoroutine(ThrowHeldWeapon(projectile, delay), "ThrowHeldWeapon");
    AnimTrigger(animeTrigger);
  };
  if (name == "Knife" && within) {
    DestroyHeldModel();
    currentWeapon.reset();
    spawn("ProjectileKnifeAI", 0.5f);
  } else if (name == "Grenade" && within) {
    DestroyHeldModel();
    currentWeapon.reset();
    weapon.Reset();
    spawn("ProjectileGrenadeAI", 0.1f);
  } else if (name == "Crate") {
    // A crate that cannot be thrown yet is not thrown at all (it never turns into a shot).
    if (Now() - weaponEquipTime < 2) return false;
    DestroyHeldModel();
    currentWeapon.reset();
    weapon.Reset();
    hasCrate = false;
    spawn("ProjectileCrateAI", 0);
  } else if (name == "Axe") {
    if (distance > 10) return false;
    DestroyHeldModel();
    spawn("ProjectileAxeAI", 0.2f);
  } else if (name == "Shuriken" && within) {
    DestroyHeldModel();
    spawn("ProjectileShurikenAI", 0.18f);
  } else if (name == "Bomb") {
    if (distance > 0.5f * sightDistance || !Grounded()) return false;
    DestroyHeldModel();
    spawn("ProjectileBombAI", 0.1f);
  } else if (name == "BombPickup") {
    if (!isGrounded) return false;
    spawn("PickupGrenadeTimed", 0.1f);
  } else if (name == "Bullet" && IsType(AllEnemyTypes::Boss_2_9)) {
    AnimTrigger(animeTrigger);  // the machine-gun boss's script fires along its laser
  } else if (within) {
    // Other weapon names end here as a plain shot. The range test also stops a knife or grenade
    // that failed its own branch from becoming a bullet.
    spawn("ProjectileBulletAI", 0.5f);
  }
  return true;
}

// Gives up the claim on the weapon just before the projectile appears, so a later blow cannot hand
// back something already in flight.
engine::Routine EnemyActions::ThrowHeldWeapon(std::string name, float delay) {
  co_await engine::WaitForSeconds{delay};
  pendingThrow_.reset();
  SpawnProjectileNow(name);
}

// Hit calls this before it looks at the held weapon. A thrown knife goes back into the empty hand;
// an axe is still in currentWeapon, so stopping the routine is enough.
void EnemyActions::TakeBackCutThrow() {
  if (!pendingThrow_) return;
  StopCoroutine("ThrowHeldWeapon");
  if (!currentWeapon) currentWeapon = pendingThrow_;
  pendingThrow_.reset();
}

// Takes the name by value because callers drop the weapon during the wait. It leaves pendingThrow_
// alone, so TakeBackCutThrow does not cancel it.
engine::Routine EnemyActions::SpawnProjectileAI(std::string name, float delay) {
  co_await engine::WaitForSeconds{delay};
  SpawnProjectileNow(name);
}

// With a bulletSpawnPoint the projectile takes the marker's position and keeps its template's
// speed; otherwise it starts at the hand bone, or at the unit itself if there is no bone.
void EnemyActions::SpawnProjectileNow(const std::string& name) {
  if (name.empty() || !engine::Templates::Exists(name)) return;
  engine::GameObject* made = nullptr;
  if (bulletSpawnPoint) {
    auto* marker = bulletSpawnPoint->GetComponentInChildren<ProjectileSpawnPos>();
    if (!marker) return;
    made = engine::Templates::Instantiate(name, marker->transform().position(),
                                          bulletSpawnPoint->transform().rotation());
  } else {
    engine::GameObject* bone = weaponBoneParent ? weaponBoneParent.Get() : &gameObject();
    made = engine::Templates::Instantiate(name, bone->transform().position());
    if (!isBossAI) SetArmedRanges();
  }
  auto* projectile = made ? made->GetComponent<Projectile>() : nullptr;
  if (!projectile) return;
  projectile->isAIProjectile = true;
  projectile->ignoreEnemyLayer = true;
  projectile->aiDamage = bulletDamage;
  projectile->direction = static_cast<DIRECTION>(currentDirection);
  if (bulletSpawnPoint) return;
  // Speed from the hand follows the gap: at distance 3 a crate leaves at 3, an axe or bomb at 7.
  if (name == "ProjectileCrateAI") projectile->speed = distance;
  if (name == "ProjectileAxeAI" || name == "ProjectileBombAI") projectile->speed = distance + 4;
}

void EnemyActions::ThrowWornWeapon() {
  if (!currentWeapon) return;
  const Weapon& w = *currentWeapon;
  if (w.degenerateType == DEGENERATETYPE::DEGENERATEONUSE && w.timesToUse < 2) SpawnProjectileCoroutine();
}

void EnemyActions::SpawnProjectileCoroutine() {
  if (!currentWeapon) return;
  StartCoroutine(SpawnProjectileAI(currentWeapon->weaponToSpawnOnDestroy, 0.2f));
  DestroyHeldModel();
  currentWeapon.reset();
}

// With no step recorded, a blank DamageObject gives the hit box something to read; StrikeVictims
// replaces its 0 damage before a victim is hit. Touching a collider can wear the weapon even if
// nothing there takes damage.
void EnemyActions::CheckForHit() {
  if (!lastAttack) lastAttack = DamageObject(0, &gameObject());
  const HitBox box =
      HitBox::For(transform().position(), static_cast<DIRECTION>(currentDirection), *lastAttack, hitZRange);
  const std::vector<engine::Collider*> colliders = box.Overlaps(HitLayerMask);
  bool touched = false;
  const bool heroStruck = StrikeVictims(colliders, touched);
  if (colliders.empty()) GlobalAudioPlayer::PlaySFX("FalseAttack");
  if (!colliders.empty() && currentWeapon) WearWeapon();
  // Counted after the wear, so a weapon knocked out of the hand keeps only the uses it has left.
  if (heroStruck && currentWeapon) timesToUseWeapon = currentWeapon->timesToUse;
  if (isBossAI || !currentWeapon || currentWeapon->weaponToSpawnOnDestroy.empty()) return;
  const Weapon& w = *currentWeapon;
  // A shooting weapon is given up below 3 uses, a throwing one at 0. The spawn comes before the
  // reset because w refers to the weapon that the reset may destroy.
  if ((w.isShootWeapon && w.timesToUse < 3) || (w.isThrowWeapon && w.timesToUse == 0)) {
    if (animator) animator->SpawnProjectile(w.weaponToSpawnOnDestroy);
    currentWeapon.reset();
    DestroyHeldModel();
    SetArmedRanges();
  }
}

// Returns whether the hero was struck. hitCounter counts colliders, not victims: a hero with two
// colliders in the box adds 2 but is hit once.
bool EnemyActions::StrikeVictims(const std::vector<engine::Collider*>& colliders, bool& touched) {
  std::vector<IDamagable<DamageObject>*> struck;
  bool heroStruck = false;
  for (engine::Collider* collider : colliders) {
    if (!addedScoreToCounter) {
      if (GameManager::instance) GameManager::instance->CalculateMaximumPossibleScoreForLevel(1);
      addedScoreToCounter = true;
    }
    hitCounter += 1;
    if (!bossTraits.walksWhileStriking) AgentOn(false);
    auto* victim = collider->gameObject().GetComponentInParent<IDamagable<DamageObject>>();
    // An object with several colliders in the box is struck once per check.
    if (!victim || victim == this || std::find(struck.begin(), struck.end(), victim) != struck.end())
      continue;
    struck.push_back(victim);
    touched = true;
    if (health) health->SendHealthUpdateEvent();
    if (isUsingPunchCombo)
      lastAttack->damage = punchDamage * GameConstants::curPunchMultiplier.Get();
    else
      lastAttack->damage = kickDamage * GameConstants::curKickMultiplier.Get();
    if (currentWeapon && !currentWeapon->weaponName.empty())
      lastAttack->damage = bulletDamage * GameConstants::curWeaponMultiplier.Get();
    if (GameManager* level = GameManager::instance.Get();
        level && HeroState(playerCombat.Get()) != UNITSTATE::KNOCKDOWN)
      level->score = engine::Mathf::Clamp(level->score - ScoreManager::enemyKillScore3Hits, 0, 100000000);
    // Hit takes a reference, so a copy keeps a victim's changes out of lastAttack.
    DamageObject dealt = *lastAttack;
    victim->Hit(dealt);
    if (collider->gameObject().GetComponentInParent<HeroUnit>()) heroStruck = true;
  }
  return heroStruck;
}

// Needs a non-null currentWeapon, which CheckForHit has tested. A CrateSmash pays its reward and
// is gone after one contact; other weapons wear here if they degenerate on hit, and stay in hand
// while uses remain.
void EnemyActions::WearWeapon() {
  Weapon& w = *currentWeapon;
  if (w.weaponName == "CrateSmash") {
    if (Inventory::instance) Inventory::instance->Reward(&gameObject());
    w.weaponName.clear();
    DestroyHeldModel();
    currentWeapon.reset();
    weapon.Reset();
    hasCrate = false;
    return;
  }
  if (w.degenerateType != DEGENERATETYPE::DEGENERATEONHIT) return;
  w.onHitSomething(false);
  GlobalAudioPlayer::PlaySFX(Weapon::HitSoundFor(w.weaponName));
  if (w.timesToUse > 0) return;
  if (!w.weaponToSpawnOnDestroy.empty()) StartCoroutine(SpawnProjectileAI(w.weaponToSpawnOnDestroy, 0.2f));
  // Other methods read an empty name as unarmed, so whoever shares this weapon sees it as spent.
  w.weaponName.clear();
  DestroyHeldModel();
  currentWeapon.reset();
  weapon.Reset();
  if (!isBossAI) SetArmedRanges();
}
