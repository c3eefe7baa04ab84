/*
 * Moves a tagged unit that enters the trigger sideways to a marker looked up once at start.
 */
#include "combat/enemies/enemy_move_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

void EnemyMoveTrigger::Start() {
  if (transform().childCount() > 0) moveToPoint = &transform().GetChild(0)->gameObject();
}

void EnemyMoveTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Enemy") && !other.CompareTag("Player")) return;
  const engine::GameObject* marker = moveToPoint.Get();
  if (!marker) return;
  engine::Log::Info("moving enemy ");
  engine::Transform& moved = other.gameObject().transform();
  const engine::Vector3 at = moved.position();
  // Only x comes from the marker: with a marker at x 12, a unit at (3, 0, 5) lands at (12, 0, 5).
  moved.SetPosition({marker->transform().position().x, at.y, at.z});
}
