/*
 * Turns an object towards a target and throws it there on a ballistic arc. Start launches once;
 * Launch picks the target, asks LaunchVelocity for the velocity and hands it to the rigid body.
 * The turn comes before the shot is known to be possible, so a failed launch can still leave the
 * object facing its target.
 */
#include "combat/bosses/canon_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

std::optional<engine::Vector3> CanonController::LaunchVelocity(engine::Vector3 from, engine::Vector3 to,
                                                               float angleDegrees, float gravity) {
  const engine::Vector3 flat{to.x - from.x, 0, to.z - from.z};
  const float d = flat.magnitude();
  const float rise = to.y - from.y;
  // The comparisons are negated so that a NaN input fails them too and gives no shot.
  if (!(d > 1e-3f) || !(gravity > 0) || !(angleDegrees > 0) || !(angleDegrees < 90)) return std::nullopt;
  const float angle = angleDegrees * engine::Mathf::Deg2Rad;
  const float cos = std::cos(angle), tan = std::tan(angle);
  // Along the flight x = v cos(a) t and y = v sin(a) t - g t^2 / 2; at x = d, y must be the rise.
  const float denominator = 2 * cos * cos * (d * tan - rise);
  // At 45 degrees the denominator comes to d - rise, so a target 10 away and 12 up gives -2 and is
  // out of reach.
  if (!(denominator > 0)) return std::nullopt;
  // With d = 10, rise = 0, gravity 9.81 and 45 degrees this is sqrt(981 / 10), about 9.9.
  const float speed = std::sqrt(gravity * d * d / denominator);
  if (!std::isfinite(speed)) return std::nullopt;
  const engine::Vector3 across = flat * (1 / d);
  return across * (speed * cos) + engine::Vector3::up() * (speed * std::sin(angle));
}

void CanonController::Start() { Launch(); }

bool CanonController::Launch() {
  engine::GameObject* target = _bullseye.Get();
  if (!target) target = engine::GameObject::FindWithTag("Player");
  if (!target) return false;
  // Stays true after a failed launch; only a successful one clears it.
  _targetReady = true;
  const engine::Vector3 from = transform().position(), to = target->transform().position();
  const engine::Vector3 flat{to.x - from.x, 0, to.z - from.z};
  if (flat.magnitude() > 1e-3f) transform().SetRotation(engine::Quaternion::LookRotation(flat));
  auto* body = GetComponent<engine::Rigidbody>();
  // Gravity points down, so its y is negated to give the positive pull LaunchVelocity expects.
  const auto velocity = LaunchVelocity(from, to, _angle, -engine::Physics::gravity().y);
  if (!velocity || !body) {
    engine::Log::Info(engine::Str(name(), ": no launch reaches the target"));
    return false;
  }
  const engine::Vector3 v = *velocity;
  engine::Log::Info(engine::Str("global velocity (", v.x, ", ", v.y, ", ", v.z, ")"));
  body->SetVelocity(v);
  _targetReady = false;
  return true;
}
