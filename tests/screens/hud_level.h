#pragma once

#include <string>

#include "screens/menu_game.h"

namespace engine {
class GameObject;
}
class UIManager;

namespace hud_testing {

// The game started as a player starts it: the boot scene, its start-up, then a level (chapter 1,
// level 1 unless named) with its interface and the game's translations, as the level scene builds
// them. Audio is recorded, input scripted.
class HudLevel : public screens_testing::MenuGame {
 public:
  explicit HudLevel(const std::string& level = "Level_1_1");

  UIManager& hub() const;
  // The named object of the level's interface, active or not.
  engine::GameObject* Find(const std::string& name) const;
  // A click of the pointer at the middle of the element, through the interface's routing, as a
  // player's click; false when the element is not on the screen.
  bool Click(const std::string& name);
  // The same click on any element of the screen.
  bool Click(engine::GameObject* object);
  // The last pause or resume of every sound that reached the audio device: "PauseAll", "ResumeAll"
  // or "" for none.
  std::string LastPauseOrResume() const;
};

}  // namespace hud_testing
