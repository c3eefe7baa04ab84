#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Drawable;
class Material;
}  // namespace engine
class EnemyActions;
struct Weapon;

// A boss's own script beside its body (found by the dialogs, which switch it off and on with the
// body), with the red charge flashing that every charging boss shows.
class BossScript : public engine::Component {
 public:
  static constexpr float kFlashStep = 0.2f;

  engine::Handle<engine::Drawable> body;
  std::shared_ptr<engine::Material> normalMat;  // the body's look, put back after a charge
  engine::Color mildRed{0.85f, 0.45f, 0.4f, 1};

 protected:
  // Takes the body's own material as normalMat when none is set.
  void KeepNormalLook();
  // The body turns red, then red and mildRed in turn every kFlashStep for `steps` steps, ends on
  // mildRed and gets normalMat back.
  engine::Routine Flash(int steps);
  void SetBodyColor(engine::Color c);
  void SetBodyLook(const std::shared_ptr<engine::Material>& look);
  // Turns the body at once to face along x: 1 towards positive x, -1 towards negative x.
  static void Face(EnemyActions& body, int direction);
  // Turns the body at once to face its target, when it has one.
  static void FaceTarget(EnemyActions& body);
  // The star a boss throws: a thrown and shot weapon of the body's bullet damage that never wears out.
  static std::shared_ptr<Weapon> Star(const EnemyActions& body);
  // Plays the named sound where the boss stands.
  void PlayHere(const char* sound) const;
};
