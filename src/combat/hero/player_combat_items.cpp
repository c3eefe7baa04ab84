/*
 * Handles what the hero holds: seized enemies and weapons that are picked up, swung, thrown,
 * dropped or broken. DispatchItems turns a punch or grab press into one of these actions, trying
 * them in a fixed order. Much of the follow-up runs later through Invoke or coroutines, so those
 * steps look at currentWeapon, itemInRange or grabbedEnemy again instead of trusting what held at
 * the press. The weapon record, the model under weaponBone and the hasCrate flag describe the same
 * thing in three places and have to be kept in step.
 */
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/projectile_spawn_pos.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/catalogue/inventory.h"
#include "core/flow/object_pool.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "screens/tutorial/tutorial.h"

namespace {
constexpr float kGrabOffset = 1.3f;  // a held enemy stands this far in front of the hero
constexpr float kSmashDuration = 0.5f;
constexpr float kDropSpeed = 8;  // a dropped weapon pops up at this speed

bool IsCrate(const std::string& name) { return name == "Crate" || name == "CrateSmash"; }
}  // namespace

// Looks at a single candidate: when the nearest enemy lies on the ground the answer is null, even
// if another stands a little farther away.
engine::GameObject* PlayerCombat::GetNearbyEnemy() const {
  engine::GameObject* nearest = NearestEnemyInFront();
  if (!nearest || nearest->GetComponent<EnemyUnit>()->state() == UNITSTATE::KNOCKDOWNGROUNDED) return nullptr;
  return nearest;
}

void PlayerCombat::Grab() {
  if (grabbedEnemy || state() == UNITSTATE::DEFEND) return;
  engine::GameObject* target = GetNearbyEnemy();
  EnemyUnit* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
  if (!enemy || !enemy->CanBeGrabbed()) {
    // Nobody is held here, so the delayed call only clears the grab pose. A grab that succeeds
    // within the 0.3 s cancels it.
    Invoke("LeaveGrab", 0.3f);
    return;
  }
  // Both facing the same way: the hero stands behind the enemy and cannot seize it.
  if (enemy->FacingX() == static_cast<int>(currentDirection)) return;
  grabbedEnemy = target;
  const engine::Vector3 hero = transform().position();
  target->transform().SetPosition({hero.x + kGrabOffset * Sign(currentDirection), hero.y, hero.z});
  if (animator) animator->SetAnimatorBool("Grab", true);
  // The enemy can still refuse. The break animation then plays, and the handle is cleared at once
  // so that the LeaveGrab queued for 0.3 s later finds nobody to release.
  if (!enemy->Grabbed()) {
    engine::Log::Info("Enemy not Grabbed");
    LeaveGrabTimeOut();
    grabbedEnemy.Reset();
    return;
  }
  // Timers from a failed attempt go first, or they would end this new grab within 0.3 s.
  CancelInvoke("LeaveGrab");
  CancelInvoke("LeaveGrabTimeOut");
  // The hold times out at 2 s, which plays the break and queues the release for 2.3 s. The call
  // set for 3 s below is replaced by that release in the normal course.
  Invoke("LeaveGrabTimeOut", 2);
  Invoke("EnemyBreakGrab", 2);
  if (animator) animator->SetAnimatorFloat("MovementSpeed", 0);
  if (rb) rb->SetVelocity(engine::Vector3::zero());
  engine::Log::Info("Enemy Grabbed");
  Invoke("LeaveGrab", 3);
  GlobalAudioPlayer::PlaySFX("EnemyGrab");
}

void PlayerCombat::LeaveGrab() {
  // An early release must take the pending calls with it; left alone, they would break a later
  // grab.
  CancelInvoke("LeaveGrab");
  CancelInvoke("LeaveGrabTimeOut");
  if (animator) animator->SetAnimatorBool("Grab", false);
  // With nobody held the unit state stays as it is. PlayerMovement::Jump calls this just after
  // setting JUMPING and would otherwise lose that state.
  if (!grabbedEnemy) return;
  // A body killed by the grab kick keeps its death: letting go of it must not stand it up again.
  if (auto* enemy = grabbedEnemy->GetComponent<EnemyUnit>(); enemy && !enemy->IsDead()) enemy->LeaveGrab();
  grabbedEnemy.Reset();
  SetState(UNITSTATE::IDLE);
}

// PlayerMovement keeps a facing of its own and turns the body towards it, so both copies are set;
// changing only this one would let the next physics step turn the hero back.
void PlayerCombat::HeldAt(engine::Vector3 position, DIRECTION facing) {
  transform().SetPosition(position);
  currentDirection = facing;
  if (PlayerMovement* movement = GetComponent<PlayerMovement>()) {
    movement->SetDirection(facing);
    movement->TurnToCurrentDirection();
  }
}

void PlayerCombat::LeaveGrabTimeOut() {
  CancelInvoke("LeaveGrabTimeOut");
  if (animator) animator->SetAnimatorTrigger("BreakGrab");
  Invoke("LeaveGrab", 0.3f);
}

void PlayerCombat::EnemyBreakGrab() {}

void PlayerCombat::ResetGrab() {
  if (animator) animator->SetAnimatorBool("Grab", true);
}

void PlayerCombat::ItemInRange(engine::GameObject* item) { itemInRange = item; }

void PlayerCombat::ItemOutOfRange(engine::GameObject* item) {
  // Only the current item is cleared. If the hero reaches B while still over A, leaving A must not
  // forget B.
  if (itemInRange.Get() == item) itemInRange.Reset();
}

void PlayerCombat::interactWithItem() {
  engine::GameObject* item = itemInRange.Get();
  if (!item) return;
  // Standing right over the item counts as facing it.
  if (item->transform().position().x != transform().position().x && !isFacingTarget(*item)) return;
  if (animator) animator->SetAnimatorTrigger("Pickup");
  SetState(UNITSTATE::PICKUPITEM);
  SetVelocity(engine::Vector3::zero());
  // The pick-up at 0.2 s comes before the release at 0.3 s, so the item changes hands while the
  // hero is still in the pick-up state.
  Invoke("Ready", 0.3f);
  Invoke("pickupItem", 0.2f);
}

void PlayerCombat::pickupItem() {
  // The item is read again because it may have gone out of range or been destroyed during the
  // delay.
  if (engine::GameObject* item = itemInRange.Get()) item->SendMessage("OnPickup", &gameObject());
}

void PlayerCombat::equipWeapon(std::shared_ptr<Weapon> weapon) {
  if (!weapon) return;
  // Arming twice (the power-up panel, a developer key) replaces the weapon instead of stacking models.
  if (currentWeapon && currentWeapon != weapon && currentWeapon->playerHandPrefab)
    engine::Destroy(currentWeapon->playerHandPrefab.Get());
  currentWeapon = weapon;
  weapon->damageObject.inflictor = &gameObject();
  // The hero's own weaponDamage replaces the figure in the record, and useCurrentWeapon later
  // copies that record into lastAttack.
  weapon->damageObject.damage = weaponDamage;
  engine::Log::Info("equiped weapon " + weapon->weaponToSpawnOnDestroy);
  if (IsCrate(weapon->weaponName)) {
    // While this is set, PlayerMovement does not take off for a jump.
    hasCrate = true;
    if (animator) animator->SetAnimatorInt("HasCrate", 1);
    if (AudioManager::instance)
      AudioManager::instance->PlayOneShot(playerGender == Gender::MALE
                                              ? AudioManager::AllSounds::MALE_CRATE_PICKUP
                                              : AudioManager::AllSounds::FEMALE_CRATE_PICKUP);
    if (Tutorial* tutorial = Tutorial::instance.Get()) tutorial->ShowCrateGrabbedTutorial();
  }
  engine::GameObject* bone = weaponBone.Get();
  // The weapon is already equipped at this point; without a hand template or a bone it merely has
  // no model and no pick-up sound.
  if (weapon->playerHandTemplate.empty() || !bone) return;
  GlobalAudioPlayer::PlaySFX("WeaponPickup");
  engine::GameObject* model = engine::Templates::Instantiate(
      weapon->playerHandTemplate, bone->transform().position(), bone->transform().rotation(), bone);
  if (model) model->transform().SetLocalPosition(engine::Vector3::zero());
  weapon->playerHandPrefab = model;
}

// Returns true when the press was used up here. The order settles conflicts: a held crate comes
// first, then an item in range, then seizing an enemy, then throwing, and a punch with the weapon
// last.
bool PlayerCombat::DispatchItems(bool punch, bool grab) {
  // A weapon without a name does not count as armed, so item pick-up and grabbing stay open to the
  // hero.
  const bool armed = currentWeapon && !currentWeapon->weaponName.empty();
  if (grab && hasCrate && currentWeapon && IsCrate(currentWeapon->weaponName)) {
    // A plain crate is used like any weapon, while the smash crate is put down again 0.2 s after
    // its throw animation starts.
    if (currentWeapon->weaponName == "Crate") {
      useCurrentWeapon();
    } else {
      engine::Log::Info("should print grab");
      if (animator) animator->SetAnimatorTrigger("ThrowCrateSmash");
      StartCoroutine(DropCurrentWeapon(0.2f), "DropCurrentWeapon");
    }
    return true;
  }
  if (grab && itemInRange && isGrounded && !armed) {
    interactWithItem();
    return true;
  }
  if (grab && !grabbedEnemy && isGrounded && !armed) {
    engine::Log::Info("grabbing");
    Grab();
    return true;
  }
  if (grab && isGrounded && currentWeapon && !currentWeapon->weaponToSpawnOnDestroy.empty()) {
    ThrowWeaponProjectile();
    return true;
  }
  if (!punch || !isGrounded || !armed) return false;
  // Held here so the record outlives the branch below that lets the weapon go.
  const std::shared_ptr<Weapon> held = currentWeapon;
  const Weapon& w = *held;
  engine::Log::Error("using weapon!" + w.weaponName);
  // The final round is handled here without useCurrentWeapon, and only if the previous attack was
  // also made with the weapon. The projectile is requested before the weapon is let go.
  if (w.isShootWeapon && w.timesToUse == 1 && !w.weaponToSpawnOnDestroy.empty() &&
      lastAttackInput == "WeaponAttack") {
    if (animator) {
      animator->SetAnimatorTrigger("SwingWeapon");
      animator->SpawnProjectile(w.weaponToSpawnOnDestroy);
    }
    currentWeapon.reset();
    DestroyHeldModel();
    return true;
  }
  if (w.weaponName == "Grenade") DestroyHeldModel();
  // Must come before useCurrentWeapon, which copies the duration set there into lastAttack and
  // uses it to time Ready.
  if (w.weaponName == "CrateSmash") StartSmash();
  useCurrentWeapon();
  return true;
}

void PlayerCombat::LaunchProjectile(const std::string& name) {
  // Runs before the template check, so the hero's crate state is cleared even when there is
  // nothing to launch.
  SetHasCrateFalse();
  // The starting point falls back in steps: a marker under the weapon bone, the bone itself, or
  // the hero when there is no bone.
  engine::GameObject* bone = weaponBone ? weaponBone.Get() : &gameObject();
  auto* marker = bone->GetComponentInChildren<ProjectileSpawnPos>();
  const engine::Vector3 at = marker ? marker->transform().position() : bone->transform().position();
  if (!engine::Templates::Exists(name)) return;
  engine::GameObject* launched = engine::Templates::Instantiate(name, at);
  auto* projectile = launched ? launched->GetComponent<Projectile>() : nullptr;
  if (!projectile) return;
  projectile->direction = currentDirection;
  projectile->ignorePlayerLayer = true;
  // With no weapon in hand the projectile keeps the damage it came with.
  if (currentWeapon) projectile->SetDamage(currentWeapon->damageObject);
}

void PlayerCombat::ThrowWeaponProjectile() {
  if (animator) animator->SetAnimatorTrigger("SwingWeapon");
  const std::string projectile = currentWeapon->weaponToSpawnOnDestroy;
  // The throw carries the first punch's damage; a hero without punches throws with the weapon's own.
  const int damage = PunchCombo.empty() ? currentWeapon->damageObject.damage : PunchCombo.front().damage;
  auto thrown = std::make_shared<Weapon>();
  thrown->damageObject = DamageObject(damage, &gameObject());
  thrown->weaponToSpawnOnDestroy = projectile;
  // LaunchProjectile takes its damage from currentWeapon, so a temporary record sits there while
  // the spawn is requested and is removed at the end.
  currentWeapon = thrown;
  if (animator) animator->SpawnProjectile(projectile);
  if (engine::GameObject* bone = weaponBone.Get())
    for (engine::Transform* child : bone->transform().children()) engine::Destroy(&child->gameObject());
  currentWeapon.reset();
}

void PlayerCombat::StartSmash() {
  // The smash keeps the hero 0.5 s; it changes its own record only, never a chain step's.
  currentWeapon->damageObject.duration = kSmashDuration;
  if (engine::GameObject* model = currentWeapon->playerHandPrefab.Get();
      model && model->transform().childCount() > 0)
    if (auto* crate = model->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>())
      crate->Play("smashCrate");
  playerReadyToWalk = false;
  // The crate breaks at 0.35 s, ahead of Ready at 0.5 s. Walking returns after 1 s, or sooner if
  // CheckForHit runs first.
  Invoke("IsReadyToWalk", 1);
  Invoke("BreakSmashCrate", 0.35f);
}

void PlayerCombat::useCurrentWeapon() {
  if (!currentWeapon) return;
  const std::shared_ptr<Weapon> held = currentWeapon;
  Weapon& w = *held;
  SetState(UNITSTATE::USEWEAPON);
  TurnToDir(currentDirection);
  SetVelocity(engine::Vector3::zero());
  // Has to happen before lastAttack is overwritten below, since the old trigger's name is lost
  // with it.
  if (lastAttack && animator) animator->RemoveTriggerNow(lastAttack->animTrigger);
  lastAttackInput = "WeaponAttack";
  lastAttackTime = Now();
  // Set before the copy into lastAttack, so that the blow carries the hero as its source.
  w.damageObject.inflictor = &gameObject();
  lastAttack = w.damageObject;
  lastAttackDirection = currentDirection;
  if (!w.damageObject.animTrigger.empty() && animator)
    animator->SetAnimatorTrigger(w.damageObject.animTrigger);
  if (!w.useSound.empty()) GlobalAudioPlayer::PlaySFX(w.useSound);
  const float duration = w.damageObject.duration;
  Invoke("Ready", duration);
  bool spent = false;
  // Weapons worn by use are charged now, so 0 left means spent. Others are charged when
  // CheckForHit reports a hit, so a count still at 1 marks the last use and the break is scheduled
  // ahead.
  if (w.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
    w.useWeapon();
    spent = w.timesToUse == 0;
  } else {
    spent = w.timesToUse == 1;
  }
  if (spent) StartCoroutine(destroyCurrentWeapon(duration), "destroyCurrentWeapon");
}

engine::Routine PlayerCombat::destroyCurrentWeapon(float delay) {
  // Only the weapon that was spent breaks; one picked up meanwhile stays.
  const std::shared_ptr<Weapon> spent = currentWeapon;
  co_await engine::WaitForSeconds{delay};
  // Comparing the records also covers the smash crate: BreakSmashCrate lets it go at 0.35 s, so a
  // break due at 0.5 s finds another weapon or none and stops.
  if (!spent || currentWeapon != spent) co_return;
  if (spent->degenerateType == DEGENERATETYPE::DEGENERATEONUSE && !spent->breakSound.empty())
    GlobalAudioPlayer::PlaySFX(spent->breakSound);
  spent->BreakWeapon();
  if (spent->playerHandPrefab) engine::Destroy(spent->playerHandPrefab.Get());
  currentWeapon.reset();
}

engine::Routine PlayerCombat::DropCurrentWeapon(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (currentWeapon && !currentWeapon->weaponName.empty()) {
    const std::shared_ptr<Weapon> held = currentWeapon;
    const Weapon& w = *held;
    const std::string pickUp =
        Inventory::instance ? Inventory::instance->GetPickUpNameFromCurrentWeapon(w.weaponName) : "";
    // A spent weapon only waits for its break: it must not come back as a pick-up with a use to spare.
    if (!pickUp.empty() && w.timesToUse > 0) {
      engine::GameObject* dropped = engine::Templates::Exists(pickUp)
                                        ? engine::Templates::Instantiate(pickUp, transform().position())
                                        : nullptr;
      if (!dropped) engine::Log::Warning("no pick-up template " + pickUp + "; the weapon is lost");
      auto* pickup = dropped ? dropped->GetComponent<WeaponPickup>() : nullptr;
      // The pick-up inherits the wear: a weapon dropped with 3 uses left is picked up again with
      // 3.
      if (pickup && pickup->weapon) pickup->weapon->timesToUse = w.timesToUse;
      if (auto* body = dropped ? dropped->GetComponent<engine::Rigidbody>() : nullptr)
        body->SetVelocity({0, kDropSpeed, 0});
    }
    engine::Log::Info("dropped weapon " + w.weaponName);
  }
  // Outside the branch above because a weapon without a name leaves no pick-up but may still have
  // a model to remove.
  if (currentWeapon && currentWeapon->playerHandPrefab)
    engine::Destroy(currentWeapon->playerHandPrefab.Get());
  SetHasCrateFalse();
  currentWeapon.reset();
}

void PlayerCombat::BreakSmashCrate() {
  // The weapon may have been dropped in the 0.35 s since the smash began; then there is no crate
  // to break and no reward.
  if (!currentWeapon || currentWeapon->weaponName.empty()) return;
  engine::Log::Info("attacking with crate smash");
  if (engine::GameObject* model = HeldModel()) {
    engine::Destroy(model);
    // A model was found, so the bone exists and needs no test of its own.
    const engine::Transform& bone = weaponBone->transform();
    if (engine::GameObject* debris =
            ObjectPool::instance ? ObjectPool::instance->InstantiateFromPool("DestroyedCrate") : nullptr) {
      debris->transform().SetPosition(bone.position());
      debris->transform().SetRotation(bone.rotation());
    }
  }
  SetHasCrateFalse();
  currentWeapon.reset();
  if (Inventory::instance) Inventory::instance->Reward(&gameObject());
}

void PlayerCombat::IsReadyToWalk() {
  CancelInvoke("IsReadyToWalk");
  playerReadyToWalk = true;
}

void PlayerCombat::SetHasCrateFalse() {
  hasCrate = false;
  // The animator holds its own copy of the flag, so both change together.
  if (animator) animator->SetAnimatorInt("HasCrate", 0);
}

void PlayerCombat::StopWeapon() {
  if (currentWeapon && !currentWeapon->damageObject.animTrigger.empty() && animator)
    animator->SetAnimatorBool("Shooting", false);
}

engine::GameObject* PlayerCombat::HeldModel() const {
  engine::GameObject* bone = weaponBone.Get();
  if (!bone) return nullptr;
  for (engine::Transform* child : bone->transform().children())
    if (!child->gameObject().destroyPending()) return &child->gameObject();
  return nullptr;
}

void PlayerCombat::DestroyHeldModel() {
  if (engine::GameObject* model = HeldModel()) engine::Destroy(model);
}

// Brings the flag back in line when the model went away by a path that leaves hasCrate alone, such
// as destroyCurrentWeapon. A stale flag would go on blocking jumps.
void PlayerCombat::CrateCheck() {
  if (hasCrate && !HeldModel()) SetHasCrateFalse();
}
