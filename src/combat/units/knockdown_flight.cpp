/*
 * Holds the arithmetic of a knockdown that needs no body: a side and a velocity.
 */
#include "combat/units/knockdown_flight.h"

#include "engine/physics/physics.h"

int KnockdownFlight::SideOf(const engine::Handle<engine::GameObject>& inflictor, float ownX) {
  return !inflictor || inflictor->transform().position().x > ownX ? 1 : -1;
}

engine::Vector3 KnockdownFlight::SlideVelocity(engine::Vector3 landing, float verticalSpeed,
                                               engine::Vector3 rest, float t) {
  const float fall = engine::Physics::gravity().y * engine::Time::FixedDeltaTime();
  // At t = 0.5 a sideways speed of 4 with rest 0 gives 2.
  return engine::Vector3::Lerp({landing.x, verticalSpeed + fall, landing.z}, rest, t);
}
