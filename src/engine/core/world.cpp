/*
 * Owns the game objects, gives objects and components ids that stop resolving once they are
 * unregistered, and drives activation through Awake, OnEnable and OnDisable. Attaching, enabling,
 * re-parenting and ending a build all lead into the same waking steps. Callbacks may destroy or
 * change almost anything, so much of the code holds Handles across them and checks state again
 * afterwards. Between BeginBuild and EndBuild, waking of new components is postponed.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/reset_on_new_world.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
// Goes into every id, so an id kept from an earlier world does not resolve in a later one.
uint32_t g_lastWorldSerial = 0;
}

Object* ResolveObject(ObjectId id) {
  World* w = World::CurrentOrNull();
  return w ? w->Resolve(id) : nullptr;
}

World::World() : serial_(++g_lastWorldSerial), random_(std::make_unique<SeededRandom>(1)) {
  if (current_) Log::Error("a second world was created while one exists; the new one is now current");
  current_ = this;
  slots_.resize(1);  // index 0 is the empty id
  // Comes after current_ is set, so a ResetForNewWorld that calls World::Current() reaches this
  // world.
  ResetOnNewWorld::ResetAll();
}

World::~World() {
  tearingDown_ = true;
  // OnDestroy may create objects; give it a few rounds, then free whatever is left.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    // Handles, because destroying one root may run callbacks that remove another one in the list.
    std::vector<Handle<GameObject>> roots;
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
      if (!(*it)->transform().parent()) roots.emplace_back(it->get());
    for (auto& r : roots)
      if (GameObject* o = r.Get()) Destroy(o);
    FlushDestroyed();
  }
  // Registries hold plain component pointers, so they are emptied before the objects are freed.
  // current_ stays set until the end, which lets destructors still call World::Current().
  registries_.clear();
  objects_.clear();
  hooks_.clear();
  services_.clear();
  retiredServices_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  // A newer world may have taken over as current; leave it in place then.
  if (current_ == this) current_ = nullptr;
}

World& World::Current() {
  if (!current_) {
    std::fputs("fatal: engine used without a world\n", stderr);
    std::abort();
  }
  return *current_;
}

World* World::CurrentOrNull() { return current_; }

// Reuses the most recently freed slot before growing the table. The id copies the slot's present
// generation, which ties it to this one use of the slot.
void World::Register(Object& object) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = &object;
  object.id_ = {index, slots_[index].generation, serial_};
}

void World::Unregister(Object& object) {
  Slot& slot = slots_[object.id_.index];
  slot.object = nullptr;
  // Outdates ids still held elsewhere: after slot 7 moves from generation 3 to 4, an id with index
  // 7 and generation 3 resolves to null even when the slot is reused.
  ++slot.generation;
  freeSlots_.push_back(object.id_.index);
}

Object* World::Resolve(ObjectId id) const {
  if (id.world != serial_ || id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  Register(*raw);
  // Objects and components draw from one rising counter starting above any unset value; registries
  // sort by the object's number.
  raw->sequence_ = nextSequence_++;
  raw->scene_ = activeScene_;
  objects_.push_back(std::move(object));
  // Linking also moves the object into the parent's scene, replacing the active scene set above.
  if (parent) SetParent(*raw, parent);
  return raw;
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyPending()) all.push_back(o.get());
  return all;
}

// Registers the component and sets its sequence before it can wake, so code run by Awake can
// already find it. During a build it waits for EndBuild; on an inactive object it waits until
// RefreshActivation wakes it.
void World::AttachComponent(GameObject& object, Component& component) {
  Register(component);
  component.sequence_ = nextSequence_++;
  const ComponentType& type = component.type();
  if (type.hasUpdate) updateList_.push_back(&component);
  if (type.hasFixedUpdate) fixedList_.push_back(&component);
  if (type.hasLateUpdate) lateList_.push_back(&component);
  AddToRegistries(component);
  if (buildDepth_ > 0) pendingWake_.emplace_back(&component);
  else if (object.activeInHierarchy()) WakeComponent(component);
}

bool World::Findable(const Component& component) {
  const GameObject& object = component.gameObject();
  return !component.destroyPending() && object.activeInHierarchy() && !object.destroyPending();
}

// Builds the member list of a type on first request by scanning all objects; later components are
// added by AddToRegistries. Sorting is put off until a list is requested.
World::TypeRegistry& World::Registry(std::type_index type, bool (*matches)(Component&)) const {
  auto [it, added] = registries_.try_emplace(type);
  TypeRegistry& registry = it->second;
  if (added) {
    registry.matches = matches;
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (c->sequence_ != 0 && matches(*c)) registry.members.push_back(c.get());
  }
  if (!registry.sorted) {
    // Stable, so components of the same object keep their relative order.
    std::stable_sort(registry.members.begin(), registry.members.end(), [](Component* a, Component* b) {
      return a->gameObject_->sequence_ < b->gameObject_->sequence_;
    });
    registry.sorted = true;
  }
  return registry;
}

// With members on objects 4 and 9, a component added to object 4 lands at the end and marks the
// list unsorted, since 9 is greater than 4.
void World::AddToRegistries(Component& component) {
  for (auto& [type, registry] : registries_) {
    if (!registry.matches(component)) continue;
    // Appended in creation order of components; only one added to an older object needs a sort.
    if (!registry.members.empty() &&
        registry.members.back()->gameObject_->sequence_ > component.gameObject_->sequence_)
      registry.sorted = false;
    registry.members.push_back(&component);
  }
}

// Awake runs once, while OnEnable runs on each activation. The flags are set before the callbacks
// so that a nested call does not repeat them, and self is tested after each because the component
// may be gone.
void World::WakeComponent(Component& component) {
  Handle<Component> self(&component);
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
    if (!self) return;
  }
  GameObject& object = component.gameObject();
  // Evaluated after Awake, which may have disabled the component or deactivated its object.
  if (component.enabled_ && object.activeInHierarchy() && !component.destroyPending() &&
      !component.onEnableCalled_) {
    component.onEnableCalled_ = true;
    component.OnEnable();
    if (!self) return;
  }
  if (!component.started_) pendingStart_.push_back(self);
  UpdateCanRun(component);
}

// Caches whether the component may run. The result goes stale when an input changes, so code that
// changes one must call this again.
void World::UpdateCanRun(Component& c) {
  const GameObject& o = c.gameObject();
  c.canRun_ = c.started_ && c.enabled_ && c.onEnableCalled_ && o.activeInHierarchy() && !c.destroyPending() &&
              !o.destroyPending();
}

// On an inactive object only the flag changes, and WakeComponent acts on it later. onEnableCalled_
// pairs the callbacks: OnDisable follows only an earlier OnEnable.
void World::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (c.gameObject().activeInHierarchy() && c.awoken_ && !c.destroyPending()) {
    if (enabled && !c.onEnableCalled_) {
      c.onEnableCalled_ = true;
      c.OnEnable();
      if (!c.started_) pendingStart_.emplace_back(&c);
    } else if (!enabled && c.onEnableCalled_) {
      c.onEnableCalled_ = false;
      c.OnDisable();
    }
  }
  UpdateCanRun(c);
}

void World::SetObjectActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  RefreshActivation(object);
}

// An object is active when its own flag is set and its parent is active in the hierarchy. If the
// result is unchanged the subtree is skipped, so a child switched off by itself stays off when its
// parent is activated.
void World::RefreshActivation(GameObject& object) {
  Transform* parent = object.transform().parent();
  bool now = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  Handle<GameObject> self(&object);
  // Indexed with the size read again each time, because callbacks may add components; self ends
  // the loop if the object is destroyed.
  for (size_t i = 0; i < object.components_.size() && self; ++i) {
    Component& c = *object.components_[i];
    if (c.destroyPending()) continue;
    if (now) {
      // Components new in this build are left to EndBuild, while ones already awake are enabled at
      // once.
      if (buildDepth_ == 0 || c.awoken_) WakeComponent(c);
    } else {
      if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
      }
      // Deactivating the object ends its components' routines; SetComponentEnabled makes no such
      // call.
      routines_.StopAll(c);
      UpdateCanRun(c);
    }
  }
  if (!self || object.activeInHierarchy_ != now) return;  // a callback changed it again
  // Copied as handles because waking one child may destroy or re-parent its siblings.
  std::vector<Handle<GameObject>> kids;
  for (Transform* child : object.transform().children()) kids.emplace_back(&child->gameObject());
  for (auto& kid : kids)
    if (GameObject* k = kid.Get()) RefreshActivation(*k);
}

// Expects a parent that is not below the child, as Transform::SetParent checks; a cycle would make
// MoveToScene recurse without end. Detaching to no parent keeps the present scene. Activation is
// refreshed last, once the new links are in place.
void World::SetParent(GameObject& child, GameObject* parent) {
  Transform& t = child.transform();
  if (t.parent_) std::erase(t.parent_->children_, &t);
  t.parent_ = parent ? &parent->transform() : nullptr;
  if (parent) {
    parent->transform().children_.push_back(&t);
    MoveToScene(&child, parent->scene_);
  }
  RefreshActivation(child);
}

void World::MoveToScene(GameObject* object, int scene) {
  object->scene_ = scene;
  for (Transform* child : object->transform().children()) MoveToScene(&child->gameObject(), scene);
}

void World::BeginBuild() { ++buildDepth_; }

// Only the outermost EndBuild wakes components, and one without a matching BeginBuild does
// nothing.
void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // The list is moved out first, since a callback may run another build that fills pendingWake_
  // again.
  std::vector<Handle<Component>> waking = std::move(pendingWake_);
  pendingWake_.clear();
  for (auto& h : waking) {
    Component* c = h.Get();
    // An earlier component's callbacks may have destroyed or deactivated this one; an inactive one
    // wakes when its object is activated.
    if (c && !c->destroyPending() && c->gameObject().activeInHierarchy()) WakeComponent(*c);
  }
}

// Gathers the receivers before calling any, as callbacks may change objects_. All focus callbacks
// run before the first pause callback, which receives the opposite value.
void World::SetFocus(bool hasFocus) {
  std::vector<Handle<Component>> live;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyPending())
      for (const auto& c : o->components_)
        if (c->awoken_ && c->enabled_) live.emplace_back(c.get());
  for (auto& h : live)
    if (Component* c = h.Get()) c->OnApplicationFocus(hasFocus);
  for (auto& h : live)
    if (Component* c = h.Get()) c->OnApplicationPause(!hasFocus);
}

}  // namespace engine
