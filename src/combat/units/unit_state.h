#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

// What a fighting unit is doing.
enum class UNITSTATE : int32_t {
  IDLE = 0,
  WALK = 1,
  RUN = 2,
  JUMPING = 3,
  LAND = 4,
  JUMPKICK = 5,
  PUNCH = 6,
  KICK = 7,
  ATTACK = 8,
  DEFEND = 9,
  HIT = 10,
  DEATH = 11,
  THROW = 12,
  PICKUPITEM = 13,
  KNOCKDOWN = 14,
  KNOCKDOWNGROUNDED = 15,
  GROUNDPUNCH = 16,
  GROUNDKICK = 17,
  GROUNDHIT = 18,
  STANDUP = 19,
  USEWEAPON = 20,
  GRABING = 21,
  GRABBED = 22,
  BOOST = 23,
  GRABKICK = 24,
};

// Whether the state is one of the list.
inline bool Contains(const std::vector<UNITSTATE>& states, UNITSTATE state) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// The current state of a unit, on its root object.
class UnitState : public engine::Component {
 public:
  UNITSTATE currentState = UNITSTATE::IDLE;

  void SetState(UNITSTATE state) { currentState = state; }
};
