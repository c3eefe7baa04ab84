#pragma once

#include <memory>
#include <string>

#include "core/flow/game_settings.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

// Sets a level up when it is created: the time scale from the settings asset, and the level hubs
// (audio player, input hub, interface hub, follow camera) made from their templates when the level
// has none of its own.
class LevelInit : public engine::Component {
 public:
  // Templates of the hubs; an object of that name (or an instance of the template) counts as present.
  static constexpr const char* kAudioPlayerTemplate = "AudioPlayer";
  static constexpr const char* kInputManagerTemplate = "InputManager";
  static constexpr const char* kUiTemplate = "UI";
  static constexpr const char* kGameCameraTemplate = "GameCamera";

  std::string LevelMusic = "Music";
  bool playMusic = true;
  bool createInputManager = false;
  bool createUI = false;
  bool createAudioPlayer = false;
  bool createGameCamera = false;
  // When not empty, the HUD of the created interface is shown at once.
  std::string showMenuAtStart;
  engine::Handle<engine::GameObject> audioplayer;
  std::shared_ptr<const GameSettings> settings;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  // Asks the created audio player for the level music (it has no audible effect).
  void PlayMusic();
};
