#pragma once

#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/input/scripted_input.h"
#include "engine/os/recording_os.h"
#include "support/test_world.h"

namespace engine {
class GameObject;
}

namespace screens_testing {

// The game started as a player starts it, for the menus: recorded audio and OS calls, scripted input, the
// interface, every scene registered by content::RegisterAll and the boot scene's start-up run.
// Saves written to store() before Boot are there at launch.
class MenuGame {
 public:
  MenuGame();

  // Runs the start-up until its loading screen has gone.
  void Boot();
  // Opens chapter select as the first-run pick and the lose screen do: "BG", then "ChapterSelect".
  void OpenChapterSelect();
  // The active object of that name in any loaded scene, or nullptr.
  engine::GameObject* Find(const std::string& name) const;
  // A player's click (or clicks within one frame) on the named element; false when it cannot be clicked.
  bool Click(const std::string& name, int clicks = 1);
  // Closes the daily login that a later launch opens over the garage, by its own button, if it is open.
  void CloseDailyLogin();
  // Whether an object of that name is shown.
  bool Shown(const std::string& name) const;
  // Whether the named scene is loaded.
  bool Loaded(const std::string& scene) const;

  testing_support::TestWorld t;
  engine::RecordingAudio* audio = nullptr;
  engine::ScriptedInput* input = nullptr;
  engine::RecordingOs* os = nullptr;
};

}  // namespace screens_testing
