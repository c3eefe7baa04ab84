#pragma once

#include <string>

#include "combat/units/direction.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class EnemyUnit;
class HeroUnit;

// The bridge between a unit's animation controller and its logic, on the child object that holds
// the controller: parameter setters for the unit's code, and the animation events its clips fire.
class UnitAnimator : public engine::Component {
 public:
  DIRECTION currentDirection = DIRECTION::Right;
  // Effect templates made at the unit's feet or chest; empty for none.
  std::string DustEffectLand, DustEffectJump, DefendEffect, HitEffect;
  engine::Handle<engine::Animator> animator;
  bool isplayer = false;
  engine::Handle<HeroUnit> playerCombat;
  engine::Handle<EnemyUnit> AI;

  static void RegisterMethods(engine::MethodTable& methods);
  void Awake() override;
  void Start() override;

  void SetAnimatorTrigger(const std::string& name);
  void SetAnimatorBool(const std::string& name, bool value);
  void SetAnimatorFloat(const std::string& name, float value);
  void SetAnimatorInt(const std::string& name, int value);
  bool GetAnimatorBool(const std::string& name) const;
  // Clears a trigger at once, or 0.1 s later.
  void RemoveTriggerNow(const std::string& name);
  void RemoveTrigger(const std::string& name);
  void SetSpeed(float speed);
  void SetDirection(DIRECTION dir) { currentDirection = dir; }

  // Animation events.
  void Ready();
  void Check4Hit();
  // An enemy's throw frame: releases the held weapon's projectile when it wears on use and is nearly spent.
  void ThrowWeapon();
  void ShowHitEffect();
  void ShowDefendEffect();
  void ShowDustEffectLand();
  void ShowDustEffectJump();
  void PlaySFX(std::string sfxName);
  // Pushes the unit's body along its facing: starts at force and eases out over about 1/8 s.
  void AddForce(float force);
  void CamShake(float intensity);
  void SlowMo(float speed);
  // Launches the named projectile template from the weapon bone.
  void SpawnProjectile(std::string name);
  // The axe boss's blow: the charge window opens ("ShowTimer" on the unit), the stuck axe raises
  // dust ("SpawnEffectInvoke"), the body's stuck-axe hook ("SpawnStuckEffect").
  void ShowAxeBossTimer();
  void SpawnStuckEffect();
  void SpawnAxeStuckEffect();

  // Step routines.
  engine::Routine PushRoutine(float force);
  engine::Routine RemoveTriggerRoutine(std::string name);
  // Blinks the unit's drawings after the delay for about 2 s, then removes the unit.
  engine::Routine FlickerCoroutine(float delayBeforeStart);

  // The unit this animator belongs to: the parent object.
  engine::GameObject* Unit() const;

 private:
  void Spawn(const std::string& effect, float up);
};
