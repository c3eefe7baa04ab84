#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// One call that reached a RecordingAudio, with its arguments.
struct AudioCall {
  std::string method;  // the AudioDevice method's name
  std::string clip;
  float value = 0;  // volume, speed or clip length, as the method takes
  std::optional<Vector3> position;
  bool loop = false;
  VoiceId voice = 0;
};

// Plays nothing and records every call, for tests. An effect counts as playing from its start until
// it is stopped or the test finishes it; music and pause state are kept for reading.
class RecordingAudio : public AudioDevice {
 public:
  void LoadClip(const SoundClip& clip) override;
  void PlayMusic(std::string_view clip, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void SetMusicSpeed(float speed) override;
  VoiceId PlayEffect(std::string_view clip, const EffectParams& params) override;
  bool IsPlaying(VoiceId voice) const override { return playing_.count(voice) > 0; }
  void SetEffectVolume(VoiceId voice, float volume) override;
  void SetEffectPosition(VoiceId voice, Vector3 position) override;
  void StopEffect(VoiceId voice) override;
  void SetListenerPosition(Vector3 position) override;
  void PauseAll() override;
  void ResumeAll() override;
  void SetMasterVolume(float volume) override;

  // Ends an effect as if its clip had played out.
  void Finish(VoiceId voice) { playing_.erase(voice); }
  void FinishAll() { playing_.clear(); }

  const std::vector<AudioCall>& calls() const { return calls_; }
  // Calls of one method, or of one method with one clip.
  int Count(std::string_view method) const;
  int Count(std::string_view method, std::string_view clip) const;
  void Clear() { calls_.clear(); }

  const std::string& music() const { return music_; }  // empty when stopped
  float musicVolume() const { return musicVolume_; }
  float musicSpeed() const { return musicSpeed_; }
  bool paused() const { return paused_; }

 private:
  AudioCall& Record(std::string method, std::string_view clip = {}, float value = 0);

  std::vector<AudioCall> calls_;
  std::set<VoiceId> playing_;
  VoiceId nextVoice_ = 1;
  std::string music_;
  float musicVolume_ = 1, musicSpeed_ = 1;
  bool paused_ = false;
};

}  // namespace engine
