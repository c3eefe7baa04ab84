#pragma once

// The game's physics layers by number, the names the engine knows them by, and the pairs of them
// that pass through each other. Layers without a name are used by number only, so no name can move them.
struct PhysicsLayers {
  static constexpr int kDefault = 0;        // "Default": scenery, and the bodies of dead enemies
  static constexpr int kAirborne = 1;       // an enemy in a jump or in a knockdown's launch
  static constexpr int kEnemy = 8;          // "Enemy"
  static constexpr int kHero = 9;           // "Player"
  static constexpr int kItem = 10;          // "Item": what fighters strike besides each other, and stand on
  static constexpr int kPickUp = 11;        // weapons lying in the level: fighters and plain projectiles pass
  static constexpr int kEnvironment = 12;   // "Environment": the floor and the walls
  static constexpr int kCollectable =
      13;  // the reach of coins, gems and lives: touches only the hero and the floor
  static constexpr int kDestroying = 20;    // ends a projectile that touches it
  static constexpr int kPortrait = 21;      // drawn only by the portrait camera
  static constexpr int kFallingEnemy = 24;  // an enemy pressed to the floor at the end of a knockdown

  // Hands the names to the engine's layer table and sets the pairs that do not collide; part of
  // registering the game's content in a new world.
  static void Register();
};
