#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody;
}

// A loose crate that resists the hero: light enough to be knocked about (mass 50, drag 0.5), but
// heavy and stiff (mass 5000, drag 50) while the hero leans on it.
class Crate : public engine::Component {
 public:
  static constexpr float kMass = 50, kDrag = 0.5f, kHeldMass = 5000, kHeldDrag = 50;

  engine::Handle<engine::Rigidbody> rb;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void Set(float mass, float drag);
};
