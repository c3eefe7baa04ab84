/*
 * Kills or removes what enters the trigger and can restart the level. OnTriggerEnter may call
 * Restart first, then takes a living unit's hit points; objects without health are deactivated if
 * pooled and destroyed otherwise.
 */
#include "combat/pickups/kill_box.h"

#include "combat/units/health_system.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/object_pool.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {
// The object a collider stands for: its body's object, or its own.
engine::GameObject& Entrant(engine::Collider& collider) {
  // Tags and components are read from the body's object, so a child collider counts as the whole
  // unit.
  engine::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}
}  // namespace

void KillBox::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& entrant = Entrant(other);
  const bool player = entrant.CompareTag("Player"), enemy = entrant.CompareTag("Enemy");
  if ((RestartOnPlayerKill && player) || (RestartOnEnemyKill && enemy)) Restart();
  if (auto* health = entrant.GetComponent<HealthSystem>()) {
    // A second collider of a unit already killed stops here, so it does not die twice.
    if (health->isDead()) return;
    health->SubstractHealth(health->CurrentHp);
    // Invulnerable hit points do not fall; the fall kills all the same.
    if (!health->isDead()) entrant.SendMessage("Death");
    return;
  }
  if (ObjectPool::instance && ObjectPool::instance->Holds(entrant)) {
    entrant.SetActive(false);
    return;
  }
  engine::Destroy(&entrant);
}

void KillBox::Restart() {
  // Several entries can ask for a restart, but only one load may run. With no level the flag stays
  // unset, so a later entry can try again.
  if (restarting_) return;
  const GameManager* level = GameManager::instance.Get();
  if (!level) return;
  restarting_ = true;
  StartCoroutine(LevelLoad::Run(level->thisChapterNumber, level->thisLevelNumber), "Restart");
}
