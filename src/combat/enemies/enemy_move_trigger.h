#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// A trigger box that puts a unit walking into it at the x of its marker (its first child), keeping the
// unit's height and depth.
class EnemyMoveTrigger : public engine::Component {
 public:
  engine::Handle<engine::GameObject> moveToPoint;  // the marker: its first child, found at start

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
