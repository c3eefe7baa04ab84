/*
 * Each enabling schedules one call by name, so the strings given to Invoke must match those
 * registered here.
 */
#include "combat/units/time_to_live.h"

#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

void TimeToLive::RegisterMethods(engine::MethodTable& m) {
  m.Add("DestroyGO", &TimeToLive::DestroyGO);
  m.Add("DisableGO", &TimeToLive::DisableGO);
}

void TimeToLive::OnEnable() {
  // Without this, a timer left from an earlier enabling could end the object early.
  CancelInvoke();
  Invoke(disableOnTime ? "DisableGO" : "DestroyGO", LifeTime);
}

void TimeToLive::DestroyGO() {
  if (!itemToSpawnOnDeath.empty()) engine::Templates::Instantiate(itemToSpawnOnDeath, transform().position());
  // A projectile runs its destruction effects itself and then removes the object.
  if (gameObject().SendMessage("OnLifeEnd") > 0) return;
  // Reached only when SendMessage counted no receiver.
  engine::Destroy(&gameObject());
}

void TimeToLive::DisableGO() { gameObject().SetActive(false); }
