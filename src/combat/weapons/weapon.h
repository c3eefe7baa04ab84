#pragma once

#include <cstdint>
#include <string>

#include "combat/units/damage_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// How a weapon wears: one use per swing, throw or shot, or one use per hit.
enum class DEGENERATETYPE : int32_t { DEGENERATEONUSE = 0, DEGENERATEONHIT = 1 };

// A weapon's record. The pick-up that lies in the level owns it and hands the same record to whoever
// equips it, so the pick-up's uses and the holder's uses are one value.
struct Weapon {
  std::string weaponName;
  std::string weaponToSpawnOnDestroy;                   // projectile template thrown or fired; "" for none
  std::string playerHandTemplate;                       // template of the model held in the hand; "" for none
  engine::Handle<engine::GameObject> playerHandPrefab;  // the model created in the holder's hand
  std::string WeaponEndState;                           // template left behind when it breaks
  int32_t timesToUse = 1;
  DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
  bool knockdownOnlyOnLastHit = false;
  bool isThrowWeapon = false;
  bool isShootWeapon = false;
  DamageObject damageObject;
  std::string useSound;
  std::string breakSound;

  // Spends one use; never below 0 nor above 1000.
  void useWeapon();
  // After a hit made with the weapon: decides the record's knock-down, wears an on-hit weapon and
  // gives the record its break sound when one use is left.
  void onHitSomething(bool isPlayer);
  // Leaves the end-state object where the hand model is, for weapons that throw nothing.
  void BreakWeapon();

  // Named sound of a blow struck with the weapon of that name; empty for weapons without one.
  static const char* HitSoundFor(const std::string& weaponName);
};
