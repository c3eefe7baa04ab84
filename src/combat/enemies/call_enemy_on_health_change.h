#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
class HealthSystem;

// On a boss: once its hit points fall to callEnemiesAtHealth, the enemies it holds back join the
// fight and the boss steps back to waitingpos, where it waits until every one of them is gone. A boss
// that dies calls nobody.
class CallEnemyOnHealthChange : public engine::Component {
 public:
  engine::Handle<HealthSystem> healthSys;
  int callEnemiesAtHealth = 0;
  std::vector<engine::Handle<engine::GameObject>> enemiesToCall;
  std::vector<engine::Handle<engine::GameObject>> enemies;  // filled by the spawners of the summoned
  bool enemiesCalled = false;
  bool waiting = false;
  bool walkedBack = false;
  engine::Vector3 waitingpos;

  void Awake() override;
  // Holds every called enemy back.
  void Start() override;
  void Update() override;
  // After 2 s (4 s while the boss lies on the ground), walks the boss back to `to` over `seconds`.
  engine::Routine WalkBack(engine::Vector3 to, float seconds);

 private:
  void CallEnemies();
  void Wait();
};
