/*
 * Runs a boss's entrance as a small state machine on the shared counter: 0 locks the camera, 1
 * walks the hero up, 2 is done. Update takes one step per frame, and LockCamera starts the clock
 * that WalkToBoss tests.
 */
#include "combat/bosses/call_player_near.h"

#include <cmath>

#include "combat/camera/camera_follow.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_movement.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void CallPlayerNear::OnEnable() { counter = 0; }

void CallPlayerNear::Update() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (counter.Get() == 0) LockCamera();
  else if (counter.Get() == 1) WalkToBoss();
}

void CallPlayerNear::LockCamera() {
  EnemyAI* boss = myEnemy.Get();
  // Without the enemy the counter stays 0, so the lock is tried again on the next frame.
  if (!boss) return;
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* parent = camera ? camera->transform().parent() : nullptr;
  // The camera stops along the street at the boss's lock; its height and distance stay.
  if (auto* follow = parent ? parent->gameObject().GetComponent<CameraFollow>() : nullptr) {
    engine::Vector3 at = follow->transform().position();
    at.x = boss->lockCameraPos.x;
    follow->LockCamera(at);
  }
  boss->cameraLocked = true;
  walkStart_ = engine::Time::GameTime();
  counter = 1;
}

void CallPlayerNear::WalkToBoss() {
  EnemyAI* boss = myEnemy.Get();
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  auto* walk = hero ? hero->GetComponent<PlayerMovement>() : nullptr;
  if (!boss || !walk) return;
  // Positive while the hero is short of the boss: hero at x = 10 and boss at x = 2 gives 8, so it
  // walks; at x = 6 the 4 is no longer above kNear and the walk ends. A hero past the boss gives a
  // negative value, which ends it too.
  const float ahead = hero->transform().position().x - transform().position().x;  // the stage runs to -x
  const bool timedOut = engine::Time::GameTime() - walkStart_ > kWalkTimeout;
  if (ahead > kNear && !timedOut) {
    walk->autoWalkToEnd = true;
    return;
  }
  walk->autoWalkToEnd = false;
  boss->autoWalkedToBoss = true;
  boss->SetTriggered();
  counter = 2;
}
