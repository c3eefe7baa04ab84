#pragma once

#include <chrono>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Loading;

// The persistent scene service: runs the start-up (loading screen, then the menus), works out the
// first free mystery-box time once per installation, and carries the screens' changes of scene.
class SceneLoader : public engine::Component {
 public:
  enum class ALLLoadSceneMode { DIRECT = 0, ADDITIVE = 1, UNLOAD_AND_LOAD = 2, ADDITIVE_WITH_LOADING = 3 };

  // Saved key of the first mystery-box time.
  static constexpr const char* kMysteryBoxTimeKey = "mysteryBoxAppearTime";
  // Hours from the network time to the first free mystery box.
  static constexpr int kFirstMysteryBoxHours = 4;

  // The live loader; later ones destroy their own object.
  static inline engine::Handle<SceneLoader> instance;

  // Whether a returning player is taken to the saved last scene at start-up.
  bool loadOnStart = false;
  // The first mystery-box time being worked out.
  std::chrono::system_clock::time_point time{};

  void Awake() override;
  void Start() override;

  // Changes scenes the way the mode says:
  //  DIRECT: sceneToLoad replaces every scene at once.
  //  ADDITIVE: after delayTime game seconds, unloads toUnload's scene (if given), waits a frame, loads
  //    sceneToLoad alone in the background, then sceneToLoadAdditive on top of it.
  //  UNLOAD_AND_LOAD: unloads toUnload's scene (if given) and loads sceneToLoadAdditive on top of
  //    the rest in the background.
  //  ADDITIVE_WITH_LOADING: nothing.
  // Background loads hold activation until their progress reaches 0.9.
  void LoadScene(const std::string& sceneToLoad, const std::string& sceneToLoadAdditive,
                 ALLLoadSceneMode mode, engine::GameObject* toUnload = nullptr, float delayTime = 0);
  // Adds the scene on top of the loaded ones at once.
  void LoadAdditive(const std::string& sceneName);

 private:
  engine::Routine StartUp();
  engine::Routine Additive(std::string sceneToLoad, std::string sceneToLoadAdditive,
                           engine::Handle<engine::GameObject> toUnload, float delayTime);
  engine::Routine UnloadAndLoad(std::string sceneToLoadAdditive, engine::Handle<engine::GameObject> toUnload);
  engine::Routine FirstMysteryBoxTime();
  void StoreMysteryBoxTime(std::chrono::system_clock::time_point universal);
};
