#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/core/vector3.h"

// Leaves an item where its unit dies: on the "Death" message the item appears at the unit's
// position + SpawnOffset, and one physics step later pops up at spawnUpForce.
class SpawnItemOnDestroy : public engine::Component {
 public:
  std::string itemToSpawn;  // template, "" for none
  engine::Vector3 SpawnOffset{0, 1.5f, 0};
  float spawnUpForce = 5.0f;

  static void RegisterMethods(engine::MethodTable& methods);
  void Death();

 private:
  engine::Routine PopUp(engine::Handle<engine::GameObject> item);
};
