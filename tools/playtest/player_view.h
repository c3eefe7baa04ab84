#pragma once

#include <optional>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace playtest {

// One enemy on screen as a player sees it.
struct SeenEnemy {
  engine::Vector3 position;
  bool attacking = false;  // in the middle of a punch, kick, jump kick, weapon swing or throw
  bool down = false;       // knocked down or getting up: it neither strikes nor blocks
  float keepAway = 0;      // a boss shows the warning of a blow around it: only this far off is safe
  bool boss = false;       // its blows are slow and heavy: a block is held until they have landed
  bool guard = false;      // a boss whose blow is best met with a raised guard, not with blows
  bool dashAhead = false;  // a boss charging a dash along its line in depth, or dashing
};

// The machine-gun boss as a player sees it: where it stands, whether its gun fires, and the spots
// marked for its missiles.
struct MachineGunSight {
  bool present = false;
  engine::Vector3 position;
  bool firing = false;
  std::vector<engine::Vector3> marks;
};

// What a player sees of a fight in one frame: read-only, taken from the current world by Look.
struct PlayerView {
  bool heroPresent = false;
  engine::Vector3 hero;
  bool heroFacesRight = true;            // right on screen is towards negative x
  bool heroReady = false;                // standing or walking, so a new move can start
  bool heroAirborne = false;             // in a jump
  bool heroArmed = false;                // holds a weapon
  float heroHealth = 1;                  // the share of its hit points the hero has left, 0..1
  std::vector<SeenEnemy> enemies;        // active, alive objects tagged "Enemy"
  std::vector<engine::Vector3> pickUps;  // active pick-ups lying in the level
  std::vector<engine::Vector3> firstAid;  // first-aid boxes lying in the level
  std::vector<engine::Vector3> bombSpots;  // where the bomber boss's bombs in the air come down
  MachineGunSight machineGun;              // the machine-gun boss, when it is out
  // While a story dialog waits for the player: the middle of its tap area, in screen pixels.
  std::optional<engine::Vector2> dialogTap;

  // Reads the hero (the active object tagged "Player"), the enemies, the pick-ups and the story
  // dialog of the current world. Changes nothing.
  static PlayerView Look();
};

}  // namespace playtest
