#pragma once

#include <string_view>

#include "core/audio/audio_player.h"
#include "engine/core/handle.h"

// The static front through which the fight plays named effects; each call does nothing when no
// template audio player exists or the name is empty.
class GlobalAudioPlayer {
 public:
  static inline engine::Handle<AudioPlayer> audioPlayer;

  static void PlaySFX(std::string_view sfxName);
  static void PlaySFXAtPosition(std::string_view sfxName, engine::Vector3 position);
  static void PlaySFXAtPosition(std::string_view sfxName, engine::Vector3 position, engine::GameObject* parent);
  static void PlayMusic(std::string_view name);
};

// Plays one named effect at its object when the object starts.
class PlaySFXOnStart : public engine::Component {
 public:
  std::string sfx;
  void Start() override;
};
