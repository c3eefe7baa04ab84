#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class MeshRenderer;
}

// A see-through wall that shows itself while the hero touches it: its colour fades in over 0.5 s
// when the hero comes up against it and out again when the hero leaves. A new fade takes over from
// the running one at the alpha it has reached, so quick touches never make it flicker.
class Barrier : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.5f;

  engine::Handle<engine::MeshRenderer> look;  // its own material's "_Color" is faded

  // Starts invisible: white with alpha 0.
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  float alpha() const;

 private:
  void FadeTo(float end);
  void SetAlpha(float a);
  engine::Routine Fade(float start, float end);
};
