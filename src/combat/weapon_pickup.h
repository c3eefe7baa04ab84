#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/method_table.h"

namespace engine {
class GameObject;
}
struct Weapon;

// A weapon lying in the level. Whoever picks it up holds the same record, so uses carry over.
class WeaponPickup : public engine::Component {
 public:
  std::shared_ptr<Weapon> weapon;
  std::string pickupEffect;  // template made where it is picked up; "" for none
  std::string SFX;           // named sound of the pick-up; "" for none
  bool picked = false;

  static void RegisterMethods(engine::MethodTable& methods);
  // Sent by an enemy: hands the weapon to its EnemyAI once, then removes the pick-up.
  void OnPickupByAI(engine::GameObject* ai);
  void GiveWeaponToAI(engine::GameObject& ai);
};
