#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/core/vector3.h"

namespace engine {

// A playing effect; 0 is no voice (the effect was not played).
using VoiceId = uint32_t;

// How one effect is played.
struct EffectParams {
  float volume = 1;                 // 0..1
  bool loop = false;                // plays until stopped
  std::optional<Vector3> position;  // none: flat sound; else panned and attenuated from the listener
  float minDistance = 4;  // full volume up to this distance; beyond it volume falls as minDistance / distance
  float maxDistance = 500;  // silent beyond this distance
};

// The sound output: one music track and any number of effects, by clip name.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Makes a clip playable under its name; loading a name again replaces the clip.
  virtual void LoadClip(const SoundClip& clip) = 0;
  // False for a device that drops every clip unheard, so that nobody need make them.
  virtual bool KeepsClips() const { return true; }

  // Plays a clip as the music from its start, replacing the current music.
  virtual void PlayMusic(std::string_view clip, bool loop = true) = 0;
  virtual void StopMusic() = 0;
  // Music volume 0..1.
  virtual void SetMusicVolume(float volume) = 0;
  // Music playback speed (1 normal); the pitch follows the speed.
  virtual void SetMusicSpeed(float speed) = 0;

  // Starts an effect; returns 0 when it cannot play (unknown clip, no free voice, no device).
  virtual VoiceId PlayEffect(std::string_view clip, const EffectParams& params = {}) = 0;
  // True from the start of an effect until it ends or is stopped (paused effects are playing).
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetEffectVolume(VoiceId voice, float volume) = 0;
  virtual void SetEffectPosition(VoiceId voice, Vector3 position) = 0;
  virtual void StopEffect(VoiceId voice) = 0;
  // Where positional effects are heard from; the game sets it every frame.
  virtual void SetListenerPosition(Vector3 position) = 0;

  // Pauses or resumes the music and every effect.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  // Scales everything that is heard, 0..1.
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
