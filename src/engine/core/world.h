#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine_runner.h"

namespace engine {

// Points in the frame where engine services (input, physics, animation, tweens, UI) do their work.
enum class FramePhase {
  BeforeUpdate,     // start of the frame: input is polled
  PhysicsStep,      // inside each physics step, after every FixedUpdate: the simulation runs
  AfterUpdate,      // after Update, routines and delayed calls: animation
  AfterLateUpdate,  // after LateUpdate: tweens, interface, audio
};

// Owns every scene object, drives the lifecycle and the frame loop, and holds the clocks, the
// random source and the services. One world is current at a time; a new world is a fresh launch.
//
// One frame: clock advance; BeforeUpdate hooks; pending Start calls; zero or more physics steps
// (FixedUpdate, PhysicsStep hooks, routines waiting for the step); Update; routines; delayed
// calls; AfterUpdate hooks; LateUpdate; AfterLateUpdate hooks; end-of-frame routines;
// destruction of everything destroyed during the frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; only valid while one exists.
  static World& Current();
  static World* CurrentOrNull();
  uint32_t serial() const { return serial_; }

  // Runs one frame that lasted realDelta seconds of real time.
  void Frame(float realDelta);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RandomSource& random() { return *random_; }
  void SetRandom(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineRunner& routines() { return routines_; }

  // Creates an object in the active scene (or under parent, in the parent's scene).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Every live object in creation order (includes inactive ones, excludes destroyed ones).
  std::vector<GameObject*> Objects() const;
  // Calls visit(object) for the same objects in the same order, without copying the list, until it
  // returns false. visit must not create or destroy objects.
  template <class Visit>
  void VisitObjects(Visit visit) const {
    for (const auto& o : objects_)
      if (!o->destroyPending() && !visit(*o)) return;
  }
  // The first component of type T (a class or an interface) on an active object, in creation order.
  template <class T>
  T* FindObjectOfType() const;
  // Every component of type T on active objects, in creation order of the objects, then of the
  // components on each. Reads a registry of T kept from the first search on, not every object.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // While a build batch is open, Awake and OnEnable of new components wait until the outermost
  // batch ends, so builders can set fields first. Scene and template builders run in a batch.
  void BeginBuild();
  void EndBuild();

  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyAfter(GameObject* object, float delay);
  // Destroys at once what was destroyed since the last frame end (the frame loop does this itself).
  void FlushDestroyed();

  int activeScene() const { return activeScene_; }
  void SetActiveScene(int scene) { activeScene_ = scene; }
  // Moves a root object and its children into another scene.
  void MoveToScene(GameObject* object, int scene);

  // Registers a callback at a point of the frame; hooks of one phase run in registration order.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // Tells every component that the application lost or regained focus.
  void SetFocus(bool hasFocus);

  // Services by type, owned by the world and destroyed after every object.
  template <class T>
  T* Service() const;
  template <class T>
  T& SetService(std::unique_ptr<T> service);

  // Called by GameObject and Component; not for game code.
  void AttachComponent(GameObject& object, Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  void SetObjectActive(GameObject& object, bool active);
  void SetParent(GameObject& child, GameObject* parent);
  Object* Resolve(ObjectId id) const;

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };
  struct TimedDestroy {
    double at;
    Handle<GameObject> object;
  };
  // The live components that are or implement one type, in search order once sorted.
  struct TypeRegistry {
    bool (*matches)(Component&) = nullptr;
    std::vector<Component*> members;
    bool sorted = true;
  };

  void Register(Object& object);
  void Unregister(Object& object);
  void WakeComponent(Component& component);
  void RefreshActivation(GameObject& object);
  void UpdateCanRun(Component& component);
  void RunPendingStarts();
  void RunPhysicsSteps();
  template <class F>
  void Dispatch(std::vector<Component*>& list, F call);
  void RunHooks(FramePhase phase);
  void RunTimedDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void CompactLists();
  void RetireService(const std::shared_ptr<void>& replaced);
  template <class T>
  const std::vector<Component*>& RegistryOf() const;
  // The registry of a type, made by one pass over every object the first time the type is sought.
  TypeRegistry& Registry(std::type_index type, bool (*matches)(Component&)) const;
  void AddToRegistries(Component& component);
  static bool Findable(const Component& component);

  static World* current_;
  uint32_t serial_;
  Clock clock_;
  std::unique_ptr<RandomSource> random_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updateList_, fixedList_, lateList_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Component>> pendingWake_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Hook> hooks_;
  DelayedCalls delayedCalls_;
  RoutineRunner routines_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  mutable std::unordered_map<std::type_index, TypeRegistry> registries_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  // Services replaced this frame; released once the frame's destroyed objects are gone.
  std::vector<std::shared_ptr<void>> retiredServices_;
  uint64_t nextSequence_ = 1;
  int nextHookId_ = 1;
  int buildDepth_ = 0;
  int activeScene_ = 1;
  bool listsDirty_ = false;
  bool tearingDown_ = false;
};

template <class T>
const std::vector<Component*>& World::RegistryOf() const {
  return Registry(std::type_index(typeid(T)), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; })
      .members;
}

// A member of T's registry as a T: a component class is known to match, an interface is cast.
template <class T>
T* RegistryMemberAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
  else return dynamic_cast<T*>(c);
}

template <class T>
T* World::FindObjectOfType() const {
  for (Component* c : RegistryOf<T>())
    if (Findable(*c)) return RegistryMemberAs<T>(c);
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> found;
  for (Component* c : RegistryOf<T>())
    if (Findable(*c)) found.push_back(RegistryMemberAs<T>(c));
  return found;
}

template <class T>
T* World::Service() const {
  auto it = services_.find(std::type_index(typeid(T)));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& World::SetService(std::unique_ptr<T> service) {
  std::shared_ptr<T> shared(std::move(service));
  std::shared_ptr<void>& slot = services_[std::type_index(typeid(T))];
  if (slot) RetireService(slot);
  slot = shared;
  serviceOrder_.push_back(shared);
  return *shared;
}

}  // namespace engine
