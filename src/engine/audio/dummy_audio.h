/*
 * Accepts every AudioDevice call and keeps no state, so calls to play, pause or change a volume
 * have no effect.
 */
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

// Plays nothing: for headless runs.
class DummyAudio : public AudioDevice {
 public:
  void LoadClip(const SoundClip&) override {}
  bool KeepsClips() const override { return false; }
  void PlayMusic(std::string_view, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void SetMusicSpeed(float) override {}
  // Returning 0, the id for no voice, agrees with IsPlaying, which answers false for any id.
  VoiceId PlayEffect(std::string_view, const EffectParams&) override { return 0; }
  bool IsPlaying(VoiceId) const override { return false; }
  void SetEffectVolume(VoiceId, float) override {}
  void SetEffectPosition(VoiceId, Vector3) override {}
  void StopEffect(VoiceId) override {}
  void SetListenerPosition(Vector3) override {}
  void PauseAll() override {}
  void ResumeAll() override {}
  void SetMasterVolume(float) override {}
};

}  // namespace engine
