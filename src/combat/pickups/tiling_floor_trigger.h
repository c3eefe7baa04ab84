#pragma once

#include "combat/units/direction.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// A trigger that moves a stretch of floor on whenever something walks into it, so the floor keeps
// going under a long run: ObjectToMove shifts by its right axis x MoveOffset x MoveDirection.
class TilingFloorTrigger : public engine::Component {
 public:
  float MoveOffset = 0;
  DIRECTION MoveDirection = DIRECTION::Right;
  engine::Handle<engine::GameObject> ObjectToMove;

  void OnTriggerEnter(engine::Collider& other) override;
};
