/*
 * Walks an enemy to a local position in a coroutine while Update keeps it facing its target;
 * disabling the component at the end stops the turning.
 */
#include "combat/enemies/lerp_object.h"

#include "combat/enemies/enemy_ai.h"
#include "combat/units/unit_animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"

void LerpObject::Start() {
  myEnemy = GetComponent<EnemyAI>();
  StartCoroutine(MoveOverSeconds(&gameObject(), targetPosition, 2), "MoveOverSeconds");
}

void LerpObject::SetMovementSpeed(float speed) {
  if (EnemyAI* enemy = myEnemy.Get())
    if (UnitAnimator* animator = enemy->animator.Get()) animator->SetAnimatorFloat("MovementSpeed", speed);
}

void LerpObject::Update() {
  if (EnemyAI* enemy = myEnemy.Get()) enemy->LookAtTarget(enemy->target.Get());
}

engine::Routine LerpObject::MoveOverSeconds(engine::Handle<engine::GameObject> object, engine::Vector3 end,
                                            float seconds) {
  SetMovementSpeed(0.5f);
  const engine::Vector3 start = object ? object->transform().localPosition() : end;
  float elapsed = 0;
  while (elapsed < seconds && object) {
    // Interpolates from the fixed start, not from the current position, so the speed is constant:
    // 0.5 s into a 2 s move, a quarter of the way is done.
    object->transform().SetLocalPosition(engine::Vector3::Lerp(start, end, elapsed / seconds));
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  // The loop exits before placing the object at the full fraction, so this step closes the
  // remaining gap.
  if (object) object->transform().SetLocalPosition(end);
  SetMovementSpeed(0);
  SetEnabled(false);
}
