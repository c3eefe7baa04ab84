#pragma once

namespace engine {
class GameObject;
}

namespace playtest {

// The end-of-round screens as a player sees them, and clicks on their buttons where a player clicks:
// a mouse press and release at the middle of the button on screen, through the interface service.
struct ScreenButtons {
  // The revive screen's watch-video button while the offer waits for an answer; nullptr otherwise.
  static engine::GameObject* ReviveWatchButton();
  // The win screen's next button while the win screen is up; nullptr otherwise.
  static engine::GameObject* WinNextButton();
  // Clicks the button; false when the click met something else on screen (or nothing).
  static bool Click(engine::GameObject& button);
};

}  // namespace playtest
