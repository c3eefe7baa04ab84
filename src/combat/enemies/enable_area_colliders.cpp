/*
 * The trigger switches itself off after the first "Player" contact, even when enableObject is
 * empty and no wall goes up.
 */
#include "combat/enemies/enable_area_colliders.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

void EnableAreaColliders::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  engine::Log::Info("enable boss walls");
  if (engine::GameObject* walls = enableObject.Get()) walls->SetActive(true);
  gameObject().SetActive(false);
}
