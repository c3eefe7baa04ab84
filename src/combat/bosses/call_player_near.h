#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"

class EnemyAI;

// A boss's entrance: when it is enabled the follow camera stops at the x of the boss's lockCameraPos
// (keeping its height and distance), and the
// hero walks on by itself until it stands within kNear of the boss along x. One entrance runs at a
// time; enabling a boss restarts it. The walk gives up after kWalkTimeout seconds, or at once when
// the boss lies behind the hero, so a hero is never left walking for good. The boss then wakes.
class CallPlayerNear : public engine::Component {
 public:
  static constexpr float kNear = 4;
  static constexpr float kWalkTimeout = 12;

  engine::Handle<EnemyAI> myEnemy;
  static inline engine::PerWorld<int> counter{0};

  void OnEnable() override;
  void Update() override;

 private:
  void LockCamera();
  void WalkToBoss();
  float walkStart_ = 0;
};
