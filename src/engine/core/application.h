#pragma once

namespace engine {

// The running game as a whole: code asks it to end, the game loop ends it after the frame.
class Application {
 public:
  // Asks the game to end after the current frame.
  static void Quit();
  // Whether the game was asked to end.
  static bool quitRequested();
};

}  // namespace engine
