#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/method_table.h"

// Ends its object LifeTime seconds after it is enabled: destroys it (leaving itemToSpawnOnDeath)
// or, with disableOnTime, deactivates it; enabling it again starts a new timer.
class TimeToLive : public engine::Component {
 public:
  float LifeTime = 1.0f;
  std::string itemToSpawnOnDeath;
  bool disableOnTime = false;

  static void RegisterMethods(engine::MethodTable& methods);
  void OnEnable() override;
  void DestroyGO();
  void DisableGO();
};
