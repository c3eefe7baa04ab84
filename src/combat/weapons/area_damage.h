#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class GameObject;
}

// A short-lived damage zone placed by the bosses: once armed it knocks down and hurts the hero who
// enters it, once per arming, and 0.5 s later it is moved far out of reach.
class AreaDamage : public engine::Component {
 public:
  static constexpr float kLifeTime = 0.5f;

  int areaDamageValue = 0;

  static void RegisterMethods(engine::MethodTable& methods);
  // Arms itself with its own areaDamageValue.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Arms the zone with that damage; "Disable" follows 0.5 s later.
  void SpawnAreaDamage(int damage);
  // Moves the zone to (10000, 10000, 10000) instead of deactivating it.
  void Disable();

 private:
  void Strike(engine::GameObject& hero);
  std::vector<engine::Handle<engine::GameObject>> struck_;  // heroes hurt since the last arming
};
