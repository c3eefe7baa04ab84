/*
 * A coroutine enables the animator after the delay, and from then on Update turns the pivot by the
 * clip's phase. Trigger contacts are handled separately and do not depend on the swing having
 * started.
 */
#include "combat/pickups/swing_trap.h"

#include <cmath>

#include "combat/units/enemy_unit.h"
#include "combat/units/health_system.h"
#include "combat/units/hero_unit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

void SwingTrap::Start() { StartCoroutine(StartSwinging(), "StartSwinging"); }

engine::Routine SwingTrap::StartSwinging() {
  co_await engine::WaitForSeconds{offsetTime};
  if (engine::Animator* swing = animator.Get()) swing->SetEnabled(true);
}

void SwingTrap::Update() {
  const engine::Animator* swing = animator.Get();
  if (!swing || !swing->enabled()) return;
  // One clip cycle is one full swing: phase 0.25 gives +60 degrees, 0.5 gives 0 and 0.75 gives
  // -60.
  const float angle = kSwingAngle * std::sin(2 * engine::Mathf::PI * swing->pose().phase);
  transform().SetLocalEulerAngles({0, 0, angle});
}

void SwingTrap::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // The collider may sit on a child, so tag and components are read from the object that holds the
  // rigidbody.
  engine::GameObject& unit = body ? body->gameObject() : other.gameObject();
  auto* health = unit.GetComponent<HealthSystem>();
  if (unit.CompareTag("Player")) {
    if (auto* hero = unit.GetComponent<HeroUnit>()) hero->Knockdown(&gameObject());
    if (health) health->SubstractHealth(damage);
  } else if (unit.CompareTag("Enemy")) {
    if (auto* enemy = unit.GetComponent<EnemyUnit>()) enemy->Knockdown(&gameObject());
    if (health) health->SubstractHealth(aiDamage);
  }
}
