#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message_arg.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class World;

// A scene object: name, tag, physics layer, active flag, transform and components.
class GameObject : public Object {
 public:
  explicit GameObject(std::string objectName);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  // Physics layer 0..31.
  int layer = 0;

  // Creates an active object in the world's active scene, optionally under a parent.
  static GameObject* Create(std::string objectName, GameObject* parent = nullptr);
  // The first active object with that name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view objectName);
  // The first active object with that tag, or nullptr.
  static GameObject* FindWithTag(std::string_view tag);
  // Every active object with that tag, in creation order.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake/OnEnable of the components that become active; deactivating runs
  // OnDisable and stops their step routines.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Scene the object belongs to (see SceneManager).
  int scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // The first component of type T (a class or an interface) on this object, or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object, then its children depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its parents.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this active object that has it; returns how many
  // were reached. Reaching nobody is not an error.
  int SendMessage(std::string_view method, const MessageArg& arg = {});
  // SendMessage to this object and every active descendant.
  int BroadcastMessage(std::string_view method, const MessageArg& arg = {});
  // SendMessage to this object and each of its parents.
  int SendMessageUpwards(std::string_view method, const MessageArg& arg = {});

 private:
  friend class World;
  void AttachComponent(std::unique_ptr<Component> component, const ComponentType& type);

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int scene_ = 0;
  uint64_t sequence_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component), ComponentType::Of<T>());
  return raw;
}

// The component as a T, or nullptr. A component class's answer is remembered in its type, so only
// the first ask per pair of types searches; interfaces (not components themselves) are cast each time.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) {
    const ComponentType& type = c->type();
    const void* key = &ComponentKindKey<T>;
    for (const auto& [kind, is] : type.kinds)
      if (kind == key) return is ? static_cast<T*>(c) : nullptr;
    const bool is = dynamic_cast<T*>(c) != nullptr;
    type.kinds.emplace_back(key, is);
    return is ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyPending()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyPending()) found.push_back(t);
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (Transform* child : transform_.children())
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

// Destroys an object and its children, or a single component, at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after delay seconds of game time.
void Destroy(GameObject* object, float delay);

}  // namespace engine
