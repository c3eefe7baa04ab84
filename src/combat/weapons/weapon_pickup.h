#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class GameObject;
}
struct Weapon;

// A weapon lying in the level. It tells the hero when it comes within reach and hands its record
// out once, to the hero or to an enemy; whoever takes it holds the same record, so uses carry over.
class WeaponPickup : public engine::Component {
 public:
  std::shared_ptr<Weapon> weapon;
  std::string pickupEffect;  // template made where it is picked up; "" for none
  std::string SFX;           // named sound of the pick-up; "" for none
  float pickUpRange = 1.0f;
  std::vector<engine::Handle<engine::GameObject>> Players;  // the level's hero, once there is one
  engine::Handle<engine::GameObject> playerinRange;         // the object told that the item is in reach
  bool picked = false;                                      // the record has been handed out

  static void RegisterMethods(engine::MethodTable& methods);
  // Finds the hero; a crate lies straight.
  void Awake() override;
  // Tells the hero "ItemInRange" when it comes nearer than pickUpRange, "ItemOutOfRange" when it
  // goes farther; exactly at the range nothing changes.
  void LateUpdate() override;
  // Sent by the hero: hands the weapon to its PlayerCombat once, then removes the pick-up.
  void OnPickup(engine::GameObject* player);
  // Sent by an enemy: hands the weapon to its EnemyAI once, then removes the pick-up.
  void OnPickupByAI(engine::GameObject* ai);
  void GiveWeaponToPlayer(engine::GameObject& player);
  void GiveWeaponToAI(engine::GameObject& ai);

 private:
  // True when this call takes the pick-up: the effect, the sound and the pick-up's removal follow.
  bool Take();
  void FindPlayers();
};
