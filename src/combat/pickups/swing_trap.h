#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

// A blade that swings from its pivot (this object) once its animation starts, offsetTime seconds
// after the level begins. Whoever it touches is knocked down and loses hit points: damage for the
// hero, aiDamage for an enemy. The blade's trigger hangs under the pivot's kinematic body.
class SwingTrap : public engine::Component {
 public:
  static constexpr float kSwingAngle = 60;  // degrees either side of hanging straight down

  float offsetTime = 0;
  int damage = 10;
  int aiDamage = 20;
  engine::Handle<engine::Animator> animator;  // plays the swing; off until offsetTime has passed

  void Start() override;
  // Turns the pivot by the swing clip's phase.
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine StartSwinging();
};
