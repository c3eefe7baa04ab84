#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Leaving a level from a screen that paused it: music and effects play again, and the level stays
// frozen until it is gone, so nothing in it moves while the next scene loads.
struct LevelExit {
  // Reloads the level through the loading screen, as a step routine of runner.
  static void Reload(engine::Component& runner, int chapter, int level);
  // Unloads the level that holds levelObject, loads "BG" alone and "Garage" on top of it.
  static void ToGarage(engine::GameObject& levelObject);
  // Music and effects of the audio service play on.
  static void ResumeAudio();
};
