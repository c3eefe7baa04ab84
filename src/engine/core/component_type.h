#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/method_table.h"

namespace engine {

class Collider;
class Component;
struct Collision;

// Readable name of a C++ type, for log lines.
std::string TypeDisplayName(const std::type_info& type);

// What the world knows of one component type: its name, which per-frame entry points it
// overrides (so the frame loop only visits those) and its methods reachable by name.
struct ComponentType {
  std::string name;
  bool hasUpdate = false;
  bool hasFixedUpdate = false;
  bool hasLateUpdate = false;
  bool hasContacts = false;  // overrides a trigger or collision callback
  MethodTable methods;
  // What components of this type are, learnt per asked type the first time it is asked (keys are
  // the addresses of ComponentKindKey<T>), so later lookups need no run-time type search.
  mutable std::vector<std::pair<const void*, bool>> kinds;

  // The descriptor of T, built on first use. T may declare `static void RegisterMethods(MethodTable&)`.
  template <class T>
  static const ComponentType& Of();
};

// One address per C++ type, naming it in ComponentType::kinds.
template <class T>
inline constexpr char ComponentKindKey = 0;

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType type = [] {
    ComponentType t;
    t.name = TypeDisplayName(typeid(T));
    t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    using TriggerCallback = void (Component::*)(Collider&);
    using CollisionCallback = void (Component::*)(const Collision&);
    t.hasContacts = !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCallback> ||
                    !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback> ||
                    !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCallback> ||
                    !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCallback> ||
                    !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCallback> ||
                    !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCallback>;
    if constexpr (requires(MethodTable& m) { T::RegisterMethods(m); }) T::RegisterMethods(t.methods);
    return t;
  }();
  return type;
}

}  // namespace engine
