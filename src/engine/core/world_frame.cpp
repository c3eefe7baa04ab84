/*
 * Advances a world by one frame and removes what was destroyed in it. Frame moves the clocks
 * first, since every later step reads them, then hands control to hooks, starts, physics steps,
 * updates and routines. Destruction has two stages: Destroy marks and queues handles, and
 * FlushDestroyed later runs the callbacks. Dead entries get a sequence_ of zero, and CompactLists
 * frees them last, so raw pointers in the dispatch lists stay valid until then.
 */
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

void World::Frame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++clock_.frameCount;
  clock_.realDeltaTime = realDelta;
  clock_.realTime += realDelta;
  // The cap comes before the scale: with a maximum of 0.1 and a scale of 2, a real delta of 0.5
  // gives 0.2, while realTime still gains 0.5.
  clock_.deltaTime = std::min(realDelta, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.gameTime += clock_.deltaTime;

  RunHooks(FramePhase::BeforeUpdate);
  RunPendingStarts();
  RunPhysicsSteps();
  Dispatch(updateList_, [](Component& c) { c.Update(); });
  routines_.AfterUpdate(clock_);
  delayedCalls_.RunDue(clock_.gameTime);
  RunTimedDestroys();
  RunHooks(FramePhase::AfterUpdate);
  Dispatch(lateList_, [](Component& c) { c.LateUpdate(); });
  RunHooks(FramePhase::AfterLateUpdate);
  ++clock_.endOfFramePass;
  routines_.AtEndOfFrame(clock_);
  FlushDestroyed();
  retiredServices_.clear();
}

template <class F>
void World::Dispatch(std::vector<Component*>& list, F call) {
  // Index loop: components added meanwhile are appended and not yet started, so they are skipped.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // Read just before each call, so a change made by an earlier component counts within the same
    // pass.
    if (c->canRun_) call(*c);
  }
}

void World::RunPendingStarts() {
  // Taking the queue first means that whatever is queued during a Start waits for the next frame
  // and cannot disturb this loop.
  std::vector<Handle<Component>> starting = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& h : starting) {
    Component* c = h.Get();
    if (!c || c->started_ || !c->isActiveAndEnabled() || c->gameObject().destroyPending()) continue;
    c->started_ = true;
    c->Start();
    if (h) UpdateCanRun(*c);
  }
}

void World::RunPhysicsSteps() {
  clock_.fixedAccumulator += clock_.deltaTime;
  const double step = clock_.fixedDeltaTime;
  // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 over. The tolerance
  // keeps rounding from delaying a step that is due; the step must be positive or the loop never
  // ends.
  while (clock_.fixedAccumulator >= step - 1e-9) {
    clock_.fixedAccumulator -= step;
    ++clock_.fixedStepCount;
    clock_.fixedTime += step;
    const float frameDelta = clock_.deltaTime;
    // FixedUpdate and the step hooks read the fixed step as deltaTime; the frame's value is back
    // before routines resume.
    clock_.deltaTime = clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    Dispatch(fixedList_, [](Component& c) { c.FixedUpdate(); });
    RunHooks(FramePhase::PhysicsStep);
    clock_.inFixedStep = false;
    clock_.deltaTime = frameDelta;
    routines_.AfterPhysicsStep(clock_);
  }
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void World::RemoveHook(int id) {
  // Only emptied here, because erasing would shift the indexes of a RunHooks loop that may be
  // calling this.
  for (auto& h : hooks_)
    if (h.id == id) h.run = nullptr;
}

void World::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].run) {
      // Runs a copy, since the hook may remove itself or add hooks, which can reallocate hooks_.
      auto run = hooks_[i].run;
      run();
    }
  std::erase_if(hooks_, [](const Hook& h) { return !h.run; });
}

void World::Destroy(GameObject* object) {
  if (object->destroyPending()) return;
  object->destroyPending_ = true;
  for (auto& c : object->components_) UpdateCanRun(*c);
  destroyQueue_.emplace_back(object);
  for (Transform* child : object->transform().children()) Destroy(&child->gameObject());
}

void World::Destroy(Component* component) {
  if (component->destroyPending()) return;
  component->destroyPending_ = true;
  UpdateCanRun(*component);
  componentDestroyQueue_.emplace_back(component);
}

void World::DestroyAfter(GameObject* object, float delay) {
  // Due in game time: a delay of 2.5 set at 10 falls due in the first frame that reaches 12.5, and
  // a time scale of zero holds it back.
  timedDestroys_.push_back({clock_.gameTime + delay, Handle<GameObject>(object)});
}

void World::RunTimedDestroys() {
  std::vector<Handle<GameObject>> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
    if (t.at > clock_.gameTime) return false;
    due.push_back(t.object);
    return true;
  });
  for (auto& h : due)
    if (GameObject* o = h.Get()) Destroy(o);
}

void World::DestroyComponentNow(Component& c) {
  Handle<Component> self(&c);
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_ && self) c.OnDestroy();
  // Comes after the callbacks so that calls and routines they began are cancelled too.
  delayedCalls_.CancelAll(c);
  routines_.StopAll(c);
}

void World::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
  // Callbacks run for the whole subtree before anything is unregistered, so they can still reach
  // each other's objects.
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(*o->components_[i]);
  for (GameObject* o : subtree)
    for (auto& c : o->components_) {
      c->sequence_ = 0;  // marks it for removal from the dispatch lists
      Unregister(*c);
    }
  if (Transform* parent = object.transform().parent()) std::erase(parent->children_, &object.transform());
  object.transform().parent_ = nullptr;
  for (GameObject* o : subtree) {
    Unregister(*o);
    o->sequence_ = 0;
  }
}

void World::FlushDestroyed() {
  bool removedAny = false;
  // Callbacks may destroy more; repeat until nothing is left to destroy.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Handle<Component>> components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : components) {
      Component* c = h.Get();
      if (!c || c->gameObject().destroyPending()) continue;  // goes with its object
      DestroyComponentNow(*c);
      c->sequence_ = 0;
      Unregister(*c);
      removedAny = true;
    }
    std::vector<Handle<GameObject>> objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : objects)
      if (GameObject* o = h.Get()) {
        DestroyNow(*o);
        removedAny = true;
      }
  }
  if (removedAny) CompactLists();
}

void World::RetireService(const std::shared_ptr<void>& replaced) {
  // Objects of this frame may still reach the old service, so it lives to the frame's end.
  std::erase(serviceOrder_, replaced);
  retiredServices_.push_back(replaced);
}

void World::CompactLists() {
  auto dead = [](const Component* c) { return c->sequence_ == 0; };
  // The lists of raw pointers are pruned first, because the test reads sequence_ from components
  // that the later lines free.
  std::erase_if(updateList_, dead);
  std::erase_if(fixedList_, dead);
  std::erase_if(lateList_, dead);
  for (auto& [type, registry] : registries_) std::erase_if(registry.members, dead);
  for (auto& o : objects_)
    if (o->sequence_ != 0) std::erase_if(o->components_, [](const auto& c) { return c->sequence_ == 0; });
  std::erase_if(objects_, [](const auto& o) { return o->sequence_ == 0; });
}

}  // namespace engine
