#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// Sound through SDL2_mixer: effects on mixer channels with volume and pan, music through our own
// resampling stream so its speed can change. When no device opens it logs one line and stays silent.
class SdlMixerAudio : public AudioDevice {
 public:
  // Opens the default output device (SDL_AUDIODRIVER picks the driver, "dummy" where there is none).
  SdlMixerAudio();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // False when no device could be opened and nothing is heard.
  bool isOpen() const;

  void LoadClip(const SoundClip& clip) override;
  void PlayMusic(std::string_view clip, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void SetMusicSpeed(float speed) override;
  VoiceId PlayEffect(std::string_view clip, const EffectParams& params) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetEffectVolume(VoiceId voice, float volume) override;
  void SetEffectPosition(VoiceId voice, Vector3 position) override;
  void StopEffect(VoiceId voice) override;
  void SetListenerPosition(Vector3 position) override;
  void PauseAll() override;
  void ResumeAll() override;
  void SetMasterVolume(float volume) override;

 private:
  struct State;
  int ChannelOf(VoiceId voice) const;
  void ApplyMix(int channel);
  std::unique_ptr<State> state_;
};

}  // namespace engine
