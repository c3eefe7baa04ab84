#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
class EnemyAI;

// On an enemy: when it starts, it walks to targetPosition (a local position) in 2 s, turned to its
// target all the while; then the component switches itself off.
class LerpObject : public engine::Component {
 public:
  engine::Handle<EnemyAI> myEnemy;
  engine::Vector3 targetPosition;

  void Start() override;
  void Update() override;
  // Moves object's local position in a straight line to end over the given seconds.
  engine::Routine MoveOverSeconds(engine::Handle<engine::GameObject> object, engine::Vector3 end, float seconds);

 private:
  void SetMovementSpeed(float speed);
};
