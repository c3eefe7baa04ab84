/*
 * Keeps the list of loaded scenes in step with the world's objects and active scene, and runs
 * named builders to fill new scenes. Immediate loads go straight to Load; background loads wait in
 * pending_, where a BeforeUpdate hook advances them until they end in the same Load. The static
 * calls find the manager through the current world. Scene ids tie the parts together, since
 * unloading picks the objects to destroy by the id they carry.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  // Objects made before any load live in the world's first scene.
  loaded_.push_back({world.activeScene(), "Untitled"});
  // The hook holds a plain this, so the manager must stay at its address for as long as the world
  // runs its hooks.
  world.AddHook(FramePhase::BeforeUpdate, [this] { AdvanceLoads(); });
}

SceneManager& SceneManager::Get() {
  World& world = World::Current();
  if (auto* m = world.Service<SceneManager>()) return *m;
  return world.SetService(std::make_unique<SceneManager>(world));
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::HasBuilder(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Load accepts a name that is already loaded, so names can repeat; the earliest loaded one is
// found. The pointer leads into loaded_ and is good only until a scene is added or removed.
Scene* SceneManager::FindLoaded(std::string_view name) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.name == name; });
  return it == loaded_.end() ? nullptr : &*it;
}

bool SceneManager::Load(std::string_view name, LoadSceneMode mode) {
  auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    Log::Error(Str("scene '", name, "' is not registered"));
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    // Ids are collected first because Unload erases from loaded_, which would upset a loop running
    // over it.
    std::vector<int> ids;
    for (const auto& s : loaded_) ids.push_back(s.id);
    for (int id : ids) Unload(id);
  }
  Scene scene{nextId_++, std::string(name)};
  loaded_.push_back(scene);
  const int previousActive = world_.activeScene();
  world_.SetActiveScene(scene.id);
  world_.BeginBuild();
  Builder build = builder->second;  // the builder may register further builders
  build();
  world_.EndBuild();
  // An additive load hands the active role back. It cannot when the previous active scene is not
  // in loaded_, as after every scene was unloaded; the new scene then stays active.
  const bool previousStillLoaded =
      std::any_of(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.id == previousActive; });
  if (mode == LoadSceneMode::Additive && previousStillLoaded) world_.SetActiveScene(previousActive);
  return true;
}

bool SceneManager::Unload(int id) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.id == id; });
  if (it == loaded_.end()) return false;
  loaded_.erase(it);
  for (GameObject* o : world_.Objects())
    if (o->scene() == id && !o->transform().parent()) world_.Destroy(o);
  // With scenes 2 and 3 loaded and 2 active, unloading 2 makes 3 active; unloading 3 as well
  // leaves the persistent scene active.
  if (world_.activeScene() == id) world_.SetActiveScene(loaded_.empty() ? kPersistentScene : loaded_.front().id);
  return true;
}

// Only the head of the queue moves, so background loads finish in the order they were requested,
// and a head waiting for activation holds back those behind it.
void SceneManager::AdvanceLoads() {
  if (pending_.empty()) return;
  Pending& head = pending_.front();
  AsyncOperation& op = *head.op;
  if (op.progress < 0.9f) {
    // With the default 3 frames each call adds 0.3. Reaching 0.9 ends the call, so the scene is
    // built on a later one at the earliest.
    op.progress = std::min(0.9f, op.progress + 0.9f / static_cast<float>(loadFrames_));
    return;
  }
  if (!op.allowSceneActivation) return;
  // Taken off the queue before loading: the builder may queue another load, which could move the
  // elements that head and op refer to.
  Pending done = std::move(pending_.front());
  pending_.erase(pending_.begin());
  Load(done.op->sceneName, done.mode);
  done.op->progress = 1.0f;
  done.op->isDone = true;
  if (done.op->completed) done.op->completed();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Get().Load(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  SceneManager& m = Get();
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  // An unknown name is settled here: the operation comes back already done and never enters the
  // queue, so completed is not called for it.
  if (!m.HasBuilder(name)) {
    Log::Error(Str("scene '", name, "' is not registered"));
    op->failed = true;
    op->isDone = true;
    op->progress = 1.0f;
    return op;
  }
  m.pending_.push_back({op, mode});
  return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
  SceneManager& m = Get();
  Scene* s = m.FindLoaded(name);
  return s && m.Unload(s->id);
}

bool SceneManager::UnloadScene(const GameObject& heldObject) {
  if (heldObject.scene() == kPersistentScene) return false;
  return Get().Unload(heldObject.scene());
}

bool SceneManager::SetActiveScene(std::string_view name) {
  SceneManager& m = Get();
  Scene* s = m.FindLoaded(name);
  if (!s) return false;
  m.world_.SetActiveScene(s->id);
  return true;
}

Scene SceneManager::GetActiveScene() {
  SceneManager& m = Get();
  for (const auto& s : m.loaded_)
    if (s.id == m.world_.activeScene()) return s;
  // Reached while the persistent scene is active, as it is not in loaded_; the result has id 0 and
  // is not valid().
  return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  Scene* s = Get().FindLoaded(name);
  return s ? *s : Scene{};
}

std::vector<Scene> SceneManager::LoadedScenes() { return Get().loaded_; }

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  World::Current().MoveToScene(&root, kPersistentScene);
}

}  // namespace engine
