#pragma once

#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// The pause and skip screens' sound and music switches.
struct SoundSwitches {
  // Shows each "off" mark when its saved volume is at most 0.05.
  static void RefreshMarks(const engine::Handle<engine::GameObject>& sfxMark,
                           const engine::Handle<engine::GameObject>& musicMark);
  // With the audio service: the saved volume goes to 0 from exactly 1 and to 1 otherwise, and is
  // applied, after the button sound; false (and nothing changed) without it.
  static bool ToggleEffects();
  static bool ToggleMusic();
};
