#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/async_operation.h"

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its id in the world and the name it was built from.
struct Scene {
  int id = 0;
  std::string name;
  bool valid() const { return id != 0; }
};

// Builds scenes by name and keeps track of the loaded ones. Objects marked persistent live in a
// scene of their own that no load replaces. A world service; the static calls use the current world.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static constexpr int kPersistentScene = -1;

  explicit SceneManager(World& world);

  // The current world's manager, created on first use.
  static SceneManager& Get();

  void RegisterBuilder(std::string name, Builder builder);
  bool HasBuilder(std::string_view name) const;
  // Frames a background load takes to reach 0.9.
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

  // Builds the scene at once; Single first destroys every loaded scene (not the persistent one).
  // Returns false (with a log line) when no builder has that name.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads over the coming frames; activation waits for allowSceneActivation.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys a loaded scene's objects; false when no such scene is loaded (twice is harmless).
  static bool UnloadScene(std::string_view name);
  // Unloads the scene that holds the object.
  static bool UnloadScene(const GameObject& heldObject);
  static bool SetActiveScene(std::string_view name);
  static Scene GetActiveScene();
  static Scene GetSceneByName(std::string_view name);
  static std::vector<Scene> LoadedScenes();
  // Moves the object's root into the persistent scene, so scene loads keep it.
  static void DontDestroyOnLoad(GameObject& object);

 private:
  struct Pending {
    std::shared_ptr<AsyncOperation> op;
    LoadSceneMode mode;
  };

  bool Load(std::string_view name, LoadSceneMode mode);
  bool Unload(int id);
  void AdvanceLoads();
  Scene* FindLoaded(std::string_view name);

  World& world_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<Scene> loaded_;
  std::vector<Pending> pending_;
  int nextId_ = 2;
  int loadFrames_ = 3;
};

}  // namespace engine
