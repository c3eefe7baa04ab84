/*
 * Shifts the floor once per trigger entry: MoveOffset 20 with Right (-1) moves it -20 along its
 * right axis.
 */
#include "combat/pickups/tiling_floor_trigger.h"

void TilingFloorTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
  engine::GameObject* floor = ObjectToMove.Get();
  if (!floor) return;
  engine::Transform& t = floor->transform();
  t.SetPosition(t.position() + t.right() * (MoveOffset * Sign(MoveDirection)));
}
