/*
 * Gives components their link to the scene object and the current world. Name, tag and transform
 * come from the owning GameObject, while enabling, delayed calls and routines are passed to
 * World::Current() with this component as their owner. Those calls therefore need gameObject_ set
 * and the component's own world current.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool enabled) { World::Current().SetComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy() && !destroyPending();
}

// A rate of 0 marks a call that runs once.
void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  World& world = World::Current();
  // The due time is absolute game time: a delay of 2 asked for at 12.5 falls due at 14.5, and
  // waits longer if time is slowed.
  world.delayedCalls().Schedule(*this, method, world.clock().gameTime + delay, rate);
}

void Component::CancelInvoke(std::string_view method) { World::Current().delayedCalls().Cancel(*this, method); }
void Component::CancelInvoke() { World::Current().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view method) const {
  return World::Current().delayedCalls().IsPending(*this, method);
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
  // Tests the object, not enabled_, so a disabled component on an active object can still start
  // routines.
  if (!gameObject_->activeInHierarchy() || destroyPending()) {
    Log::Warning(Str("step routine '", name, "' not started: '", gameObject_->name, "' is inactive"));
    return {};
  }
  World& world = World::Current();
  return world.routines().Start(*this, std::move(routine), name, world.clock());
}

RoutineHandle Component::StartCoroutine(std::string_view method, const MessageArg& arg) {
  const auto* fn = type_->methods.FindRoutine(method);
  // An unregistered name gives an empty handle and logs nothing.
  if (!fn) return {};
  return StartCoroutine((*fn)(*this, arg), method);
}

void Component::StopCoroutine(std::string_view name) { World::Current().routines().StopNamed(*this, name); }
void Component::StopCoroutine(RoutineHandle routine) { World::Current().routines().Stop(routine); }
void Component::StopAllCoroutines() { World::Current().routines().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineHandle routine) const {
  return World::Current().routines().IsRunning(routine);
}

}  // namespace engine
