/*
 * Logs each AudioDevice call as an AudioCall through Record, and keeps just enough state to answer
 * questions about music, pausing and playing effects. No clip has to be loaded before it is
 * played, and no time passes here: an effect leaves the playing set when it is stopped or finished
 * by hand.
 */
#include "engine/audio/recording_audio.h"

#include <algorithm>

namespace engine {

AudioCall& RecordingAudio::Record(std::string method, std::string_view clip, float value) {
  AudioCall call;
  call.method = std::move(method);
  call.clip = std::string(clip);
  call.value = value;
  // The reference points into calls_ and can dangle after the next Record, so callers fill in the
  // remaining fields at once.
  return calls_.emplace_back(std::move(call));
}

// Only the name and length are kept, not the samples.
void RecordingAudio::LoadClip(const SoundClip& clip) { Record("LoadClip", clip.name, clip.Length()); }

void RecordingAudio::PlayMusic(std::string_view clip, bool loop) {
  Record("PlayMusic", clip).loop = loop;
  music_ = std::string(clip);
}

void RecordingAudio::StopMusic() {
  Record("StopMusic");
  music_.clear();
}

void RecordingAudio::SetMusicVolume(float volume) {
  Record("SetMusicVolume", {}, volume);
  musicVolume_ = volume;
}

void RecordingAudio::SetMusicSpeed(float speed) {
  Record("SetMusicSpeed", {}, speed);
  musicSpeed_ = speed;
}

VoiceId RecordingAudio::PlayEffect(std::string_view clip, const EffectParams& params) {
  AudioCall& call = Record("PlayEffect", clip, params.volume);
  call.position = params.position;
  call.loop = params.loop;
  // Ids count up from 1, so the first effect gets 1 and is not mistaken for the 0 of an effect
  // that was not played.
  call.voice = nextVoice_++;
  playing_.insert(call.voice);
  return call.voice;
}

// Recorded even when the voice has already ended.
void RecordingAudio::SetEffectVolume(VoiceId voice, float volume) {
  Record("SetEffectVolume", {}, volume).voice = voice;
}

void RecordingAudio::SetEffectPosition(VoiceId voice, Vector3 position) {
  AudioCall& call = Record("SetEffectPosition");
  call.voice = voice;
  call.position = position;
}

void RecordingAudio::StopEffect(VoiceId voice) {
  Record("StopEffect").voice = voice;
  // Erasing a voice that is not playing does nothing, yet the call is still in the log.
  playing_.erase(voice);
}

void RecordingAudio::SetListenerPosition(Vector3 position) {
  Record("SetListenerPosition").position = position;
}

// Leaves playing_ alone, so paused effects still count as playing.
void RecordingAudio::PauseAll() {
  Record("PauseAll");
  paused_ = true;
}

void RecordingAudio::ResumeAll() {
  Record("ResumeAll");
  paused_ = false;
}

void RecordingAudio::SetMasterVolume(float volume) { Record("SetMasterVolume", {}, volume); }

// Counts from the start or from the last Clear.
int RecordingAudio::Count(std::string_view method) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.method == method; }));
}

int RecordingAudio::Count(std::string_view method, std::string_view clip) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](auto& c) { return c.method == method && c.clip == clip; }));
}

}  // namespace engine
