/*
 * Moves weapons in and out of an enemy's hand. PickupWeapon finds a pick-up nearby and messages
 * it; the answer comes through equipWeapon, which stores the weapon and puts a model under the
 * hand bone. A check 0.2 s later clears the weapon state if no model is there. DropCurrentWeapon
 * turns the weapon back into a pick-up with its saved use count, and LaunchProjectile fires with
 * the held one.
 */
#include <cmath>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/projectile_spawn_pos.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {
bool IsCrate(const std::string& name) { return name == "Crate" || name == "CrateSmash"; }
}  // namespace

void EnemyActions::SetArmedRanges() {
  attackRangeDistance = 1.5f;
  closeRangeDistance = 2.5f;
  midRangeDistance = 3.5f;
  farRangeDistance = 4.5f;
}

// Removes the bone's first child and nothing else; callers clear currentWeapon and weapon
// themselves when the weapon is gone.
void EnemyActions::DestroyHeldModel() {
  engine::GameObject* bone = weaponBoneParent.Get();
  if (bone && bone->transform().childCount() > 0)
    engine::Destroy(&bone->transform().GetChild(0)->gameObject());
}

// Takes the first fitting pick-up less than 1 away in world order, not the nearest. Crate enemies
// search even when armed. With a bulletSpawnPoint there is no search: the parent of that point
// becomes the weapon.
void EnemyActions::PickupWeapon() {
  if (isDead) return;
  Invoke("CheckIfAnyWeaponIsPicked", 0.2f);
  WakeUpByProximity();
  const bool armed = weapon || (currentWeapon && !currentWeapon->weaponName.empty());
  if ((armed || !canPickUpWeapon) && !IsType(AllEnemyTypes::Crate)) return;
  if (bulletSpawnPoint) {
    engine::Transform* parent = bulletSpawnPoint->transform().parent();
    weapon = parent ? &parent->gameObject() : nullptr;
    return;
  }
  const engine::Vector3 own = transform().position();
  for (engine::GameObject* object : engine::World::Current().Objects()) {
    auto* pickup = object->GetComponent<WeaponPickup>();
    if (!pickup || !object->activeInHierarchy() || object->destroyPending() || pickup->picked ||
        !pickup->weapon)
      continue;
    if (engine::Vector3::Distance(own, object->transform().position()) >= 1) continue;
    const bool crate = IsCrate(pickup->weapon->weaponName);
    if (alwaysFollowCrate) {
      // A crate follower passes over other weapons and stops looking once it has a crate.
      if (hasCrate) return;
      if (!crate) continue;
      if (AudioManager::instance)
        AudioManager::instance->PlayOneShot(AudioManager::AllSounds::FEMALE_CRATE_PICKUP);
      AnimBool("PickupCrate", true);
      AnimFloat("HasCrate", 1);
      pickupItem(*object);
      canRun = false;
      hasCrate = true;
    } else {
      if (crate) {
        AnimBool("PickupCrate", true);
        AnimFloat("HasCrate", 1);
      } else {
        AnimBool("Pickup", true);
      }
      pickupItem(*object);
    }
    // Set even if pickupItem turned the item down; CheckIfAnyWeaponIsPicked undoes it if the hand
    // is still empty.
    weapon = object;
    CancelInvoke("EnableWalk");
    Invoke("EnableWalk", 1);
    canWalk = false;
    return;
  }
}

void EnemyActions::pickupItem(engine::GameObject& item) {
  AnimReset("Land");
  if (enemyState == UNITSTATE::JUMPING || enemyState == UNITSTATE::JUMPKICK || !IsGrounded()) return;
  // The pick-up answers through equipWeapon; a pick-up already taken hands nothing.
  item.SendMessage("OnPickupByAI", &gameObject());
}

// The model on the bone decides. Without one, a pick-up that gave nothing is forgotten, so the
// unit can search again.
void EnemyActions::CheckIfAnyWeaponIsPicked() {
  engine::GameObject* bone = weaponBoneParent.Get();
  if (bone && bone->transform().childCount() > 0) return;
  currentWeapon.reset();
  weapon.Reset();
  hasCrate = false;
  AnimFloat("HasCrate", 0);
}

// Stamps the weapon with this unit as inflictor and with bulletDamage. weaponEquipTime starts the
// 2 s wait before a crate throw, and timesToUseWeapon is the count a dropped weapon gets back.
void EnemyActions::equipWeapon(std::shared_ptr<Weapon> w) {
  if (!w) return;
  currentWeapon = w;
  w->damageObject.inflictor = &gameObject();
  w->damageObject.damage = bulletDamage;
  weaponEquipTime = Now();
  timesToUseWeapon = w->timesToUse;
  if (engine::GameObject* bone = weaponBoneParent.Get()) {
    // A Knife with no hand template looks for WeaponKnife. If that does not exist, an empty object
    // of that name is put on the bone, so the later check still finds the unit armed.
    const std::string model =
        w->playerHandTemplate.empty() ? "Weapon" + w->weaponName : w->playerHandTemplate;
    engine::GameObject* held = engine::Templates::Exists(model)
                                   ? engine::Templates::Instantiate(model, bone->transform().position(),
                                                                    bone->transform().rotation(), bone)
                                   : engine::GameObject::Create(model, bone);
    held->transform().SetLocalPosition(engine::Vector3::zero());
    held->transform().SetLocalScale(engine::Vector3::one() * (IsCrate(w->weaponName) ? 0.7f : 1.0f));
    w->playerHandPrefab = held;
  }
  if (IsCrate(w->weaponName)) SetHasCrate();
  if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
    // ChooseChain then has punches alone to pick from.
    canKick = false;
    if (!isBossAI) SetArmedRanges();
  }
}

// Spawns a pick-up just to take its weapon. Marking it picked keeps PickupWeapon from choosing it,
// and the shared pointer keeps the weapon alive once the pick-up is destroyed.
void EnemyActions::EquipStartWeapon(const std::string& pickUpTemplate) {
  engine::GameObject* made =
      engine::Templates::Instantiate(pickUpTemplate, transform().position() - engine::Vector3{0.2f, 0, 0});
  if (!made) return;
  if (auto* pickup = made->GetComponent<WeaponPickup>(); pickup && pickup->weapon) {
    pickup->picked = true;
    equipWeapon(pickup->weapon);
  }
  engine::Destroy(made);
}

void EnemyActions::SetHasCrate() {
  hasCrate = true;
  AnimFloat("HasCrate", 1);
}

// The hand is cleared in each case, but a pick-up appears only for a named weapon with a pick-up
// name. The weapon is read after the wait because it may have changed by then.
engine::Routine EnemyActions::DropCurrentWeapon(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (currentWeapon && !currentWeapon->weaponName.empty()) {
    const std::string pickUp =
        Inventory::instance ? Inventory::instance->GetPickUpNameFromCurrentWeapon(currentWeapon->weaponName)
                            : "";
    engine::Log::Info("should drop weapon " + pickUp);
    if (engine::GameObject* dropped =
            pickUp.empty() ? nullptr : engine::Templates::Instantiate(pickUp, transform().position())) {
      auto* pickup = dropped->GetComponent<WeaponPickup>();
      // A pick-up with its own weapon keeps it and takes over the use count; an empty one gets the
      // held weapon. A weapon equipped with 3 uses goes back with 3 if it has not struck the hero
      // since.
      if (pickup && !pickup->weapon) pickup->weapon = currentWeapon;
      if (pickup && pickup->weapon) pickup->weapon->timesToUse = timesToUseWeapon;
      if (auto* body = dropped->GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 8, 0});
    }
  }
  hasCrate = false;
  DestroyHeldModel();
  currentWeapon.reset();
  weapon.Reset();
  if (!isBossAI) SetArmedRanges();
}

// A name that is empty, a single space or without a template ends the call before the sound and
// useWeapon, so a failed launch does not wear the weapon.
void EnemyActions::LaunchProjectile(const std::string& name) {
  if (!currentWeapon) return;
  engine::Log::Info(engine::Str("should not come here ------------------------------------------- ", name));
  engine::GameObject* bone = weaponBoneParent ? weaponBoneParent.Get() : &gameObject();
  auto* marker = bone->GetComponentInChildren<ProjectileSpawnPos>();
  const engine::Vector3 at = marker ? marker->transform().position() : bone->transform().position();
  if (name.empty() || name == " " || !engine::Templates::Exists(name)) return;
  engine::GameObject* launched = engine::Templates::Instantiate(name, at);
  Weapon& held = *currentWeapon;
  if (auto* projectile = launched ? launched->GetComponent<Projectile>() : nullptr) {
    // The suicide bomb and the bomber's bomb keep what their templates say.
    if (name != "SuicideBomb" && name != "ProjectileBombAI") {
      projectile->isAIProjectile = true;
      projectile->ignoreEnemyLayer = true;
      projectile->aiDamage = held.damageObject.damage;
    }
    // Direction and damage are set for the two bombs as well; the AI flags and aiDamage are what
    // they skip.
    projectile->direction = static_cast<DIRECTION>(currentDirection);
    projectile->SetDamageAI(held.damageObject);
  }
  if (!held.useSound.empty()) GlobalAudioPlayer::PlaySFX(held.useSound);
  if (held.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
    engine::Log::Info(engine::Str("shooting from here ", held.weaponName, " ", held.timesToUse));
    held.useWeapon();
  }
  // Has to come last, since held refers to the weapon that this reset may destroy.
  if (held.weaponName == "Grenade") currentWeapon.reset();
}
