/*
 * Looks up, messages and changes scene objects. Creation, activation and destruction are passed to
 * the current World, while message delivery walks the object's own component list and transform
 * links. Lookups visit the world's objects and skip those inactive in the hierarchy. Broadcasting
 * and sending upwards both rest on SendMessage, so its checks for inactive or dying objects apply
 * at each step.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
  return World::Current().CreateObject(std::move(objectName), parent);
}

namespace {

// The first active object that matches, or nullptr.
template <class Match>
GameObject* FindActive(Match match) {
  GameObject* found = nullptr;
  World::Current().VisitObjects([&](GameObject& o) {
    if (o.activeInHierarchy() && match(o)) found = &o;
    // Returning false ends the visit, so the first match is kept.
    return !found;
  });
  return found;
}

}  // namespace

GameObject* GameObject::Find(std::string_view objectName) {
  return FindActive([objectName](const GameObject& o) { return o.name == objectName; });
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  return FindActive([t](const GameObject& o) { return o.tag == t; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> found;
  World::Current().VisitObjects([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag == t) found.push_back(&o);
    return true;
  });
  return found;
}

void GameObject::SetActive(bool active) { World::Current().SetObjectActive(*this, active); }

// Takes ownership. The back pointer and type are set before the world is told, so they are already
// in place for whatever it does with the component.
void GameObject::AttachComponent(std::unique_ptr<Component> component, const ComponentType& type) {
  Component& c = *component;
  c.gameObject_ = this;
  c.type_ = &type;
  components_.push_back(std::move(component));
  World::Current().AttachComponent(*this, c);
}

int GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  if (!activeInHierarchy_ || destroyPending()) return 0;
  int reached = 0;
  // A receiver may destroy this object. The handle then reads empty and the loop stops before
  // touching components_ again.
  Handle<GameObject> self(this);
  // Index loop: a receiver may add components while handling the message.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending()) continue;
    if (const auto* fn = c->type().methods.Find(method)) {
      (*fn)(*c, arg);
      ++reached;
      if (!self) break;
    }
  }
  return reached;
}

int GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
  int reached = SendMessage(method, arg);
  // Handles are copied first because a receiver may reparent or destroy children during the walk;
  // one that is gone resolves to null and is skipped.
  std::vector<Handle<GameObject>> kids;
  for (Transform* child : transform_.children()) kids.emplace_back(&child->gameObject());
  for (auto& kid : kids)
    if (GameObject* k = kid.Get()) reached += k->BroadcastMessage(method, arg);
  return reached;
}

// An inactive parent adds 0, but the walk still goes on to the root.
int GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg) {
  int reached = 0;
  for (Transform* t = &transform_; t; t = t->parent()) reached += t->gameObject().SendMessage(method, arg);
  return reached;
}

void Destroy(GameObject* object) {
  if (object) World::Current().Destroy(object);
}
void Destroy(Component* component) {
  if (component) World::Current().Destroy(component);
}
void Destroy(GameObject* object, float delay) {
  if (object) World::Current().DestroyAfter(object, delay);
}

}  // namespace engine
