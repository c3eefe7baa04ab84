#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// The trigger of a boss fight: the hero walking in raises the arena walls (enableObject) and the
// trigger switches itself off, so it fires once.
class EnableAreaColliders : public engine::Component {
 public:
  engine::Handle<engine::GameObject> enableObject;

  void OnTriggerEnter(engine::Collider& other) override;
};
