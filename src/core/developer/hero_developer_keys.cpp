/*
 * Polls the keyboard in two passes that act on one PlayerCombat, and does nothing while the hero
 * handle is empty or its developerMode is off. Update turns its keys into calls on the hero, its
 * movement, its animator and the active enemies, while LateUpdate handles the test shot and the
 * healing. Two helpers do the weapon work: one borrows a catalogue pick-up for a moment, the other
 * builds a weapon in memory.
 */
#include "core/developer/hero_developer_keys.h"

#include <memory>

#include "combat/enemies/enemy_manager.h"
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"

namespace {
bool Pressed(engine::Key key) { return engine::Input::GetKeyDown(key); }
}  // namespace

void HeroDeveloperKeys::Update() {
  PlayerCombat* combat = hero.Get();
  if (!combat || !combat->developerMode) return;
  if (Pressed(engine::Key::A)) {
    if (combat->playerMovement) combat->playerMovement->walkSpeed = 10;
    // Each death takes its enemy off the list, so the blows go to a copy of it.
    EnemyManager::getActiveEnemies();
    const EnemyManager::List enemies = *EnemyManager::activeEnemies;
    // An empty entry or an enemy without a HealthSystem is skipped.
    for (const auto& enemy : enemies)
      if (auto* health = enemy ? enemy->GetComponent<HealthSystem>() : nullptr)
        health->SubstractHealth(10000);
    combat->godModeOn = true;
  }
  if (Pressed(engine::Key::R)) combat->RevivePlayer();
  if (Pressed(engine::Key::W)) EquipListedWeapon(*combat, kDeveloperWeapon);
  if (Pressed(engine::Key::B)) {
    if (combat->animator) combat->animator->SetAnimatorTrigger("Boost");
    combat->BoostUp();
  }
  // The routine is started on the combat component, so it belongs to the hero's combat rather than
  // to this key handler.
  if (Pressed(engine::Key::D)) combat->StartCoroutine(combat->DropCurrentWeapon(0), "DropCurrentWeapon");
  // Once a frame rather than in each physics step, so that a frame with two steps does not toggle twice.
  if (Pressed(engine::Key::Digit9) && combat->playerMovement)
    combat->playerMovement->autoWalkToEnd = !combat->playerMovement->autoWalkToEnd;
}

void HeroDeveloperKeys::LateUpdate() {
  PlayerCombat* combat = hero.Get();
  if (!combat || !combat->developerMode) return;
  if (Pressed(engine::Key::F)) FireTestGun(*combat);
  if (Pressed(engine::Key::S))
    if (auto* health = combat->GetComponent<HealthSystem>()) health->CurrentHp = health->MaxHp;
}

void HeroDeveloperKeys::EquipListedWeapon(PlayerCombat& combat, size_t index) {
  const Inventory* inventory = Inventory::instance.Get();
  // The index counts from 0, so kDeveloperWeapon = 2 needs at least three listed weapons; with
  // two, 2 >= 2 returns here and the hero keeps what it holds.
  if (!inventory || index >= inventory->allWeapons.size()) return;
  // The weapon comes from a copy of its pick-up beside the hero; the copy goes again at once.
  engine::GameObject* copy = engine::Templates::Instantiate(
      inventory->allWeapons[index], combat.transform().position() + engine::Vector3{-0.2f, 0, 0});
  if (!copy) return;
  if (auto* pickUp = copy->GetComponent<WeaponPickup>()) pickUp->GiveWeaponToPlayer(combat.gameObject());
  // Must follow GiveWeaponToPlayer, because the pick-up is a component of this copy.
  engine::Destroy(copy);
}

void HeroDeveloperKeys::FireTestGun(PlayerCombat& combat) {
  if (combat.animator) combat.animator->SetAnimatorTrigger("SwingWeapon");
  auto gun = std::make_shared<Weapon>();
  gun->weaponToSpawnOnDestroy = "ProjectileGun";
  // The shot takes the damage of the combo's first punch, or 0 for an empty combo, where front()
  // would be undefined.
  gun->damageObject =
      DamageObject(combat.PunchCombo.empty() ? 0 : combat.PunchCombo.front().damage, &combat.gameObject());
  combat.currentWeapon = gun;
  if (combat.animator) combat.animator->SpawnProjectile("ProjectileGun");
}
