#pragma once

// Where a boss body departs from a plain fighter's rules; everything is off for other enemies. Set
// from the enemy's spawner in the level file.
struct BossTraits {
  bool keepsStartWeapon = false;        // the weapon it is made with survives its start
  bool holdsFacing = false;             // never turns toward its target: its script turns it
  bool turnsOnlyWhileWalking = false;   // its frame's decisions turn it only as part of a walk
  bool alwaysGrounded = false;          // counts as standing on the ground wherever it is
  bool shrugsOffBlows = false;          // a blow that lands neither staggers nor knocks it down
  bool keepsTacticWhenHit = false;      // a blow does not make it engage
  bool attacksKnockedDownHero = false;  // attacks a hero who is being knocked down
  bool attacksHeroAbove = false;        // attacks a hero more than 1.1 above it while its axe is free
  bool noAttackWhileAxeStuck = false;   // attacks nothing while its axe is stuck
  bool closeAttacksOnlyStuckOrSpinning = false;  // in attack range it strikes only while stuck or spinning
  bool walksWhileStriking = false;               // its hit check leaves its navigation on
  bool keepsWeaponWithoutModel = false;          // keeps its weapon when its weapon bone holds no model
};
