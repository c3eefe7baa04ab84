#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/handle.h"
#include "engine/core/message_arg.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Game logic attached to a scene object. The world calls the entry points in this order:
// Awake (created), OnEnable, Start (before the component's first frame), FixedUpdate (per physics
// step), Update (per frame), LateUpdate (after the frame), contact callbacks, focus callbacks,
// OnDisable, OnDestroy. Entry points are public so the world can tell which ones a type overrides.
class Component : public Object {
 public:
  Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  // Name and tag of the scene object.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  const ComponentType& type() const { return *type_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Calls a registered method of this component by name after delay seconds of game time.
  // Keeps running while the object is inactive; ends with a cancel or the component's destruction.
  void Invoke(std::string_view method, float delay);
  // As Invoke, then again every rate seconds.
  void InvokeRepeating(std::string_view method, float delay, float rate);
  // Cancels every pending call of this component with that name.
  void CancelInvoke(std::string_view method);
  // Cancels every pending call of this component.
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Starts a step routine; it runs at once up to its first wait. Not started on an inactive object.
  RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
  // Starts a registered step routine by name, with an optional argument.
  RoutineHandle StartCoroutine(std::string_view method, const MessageArg& arg = {});
  void StopCoroutine(std::string_view name);
  void StopCoroutine(RoutineHandle routine);
  void StopAllCoroutines();
  bool IsRoutineRunning(RoutineHandle routine) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t sequence_ = 0;  // creation order, for a stable dispatch order
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool canRun_ = false;  // started, enabled, object active and not dying: visited by the frame loop
};

}  // namespace engine
