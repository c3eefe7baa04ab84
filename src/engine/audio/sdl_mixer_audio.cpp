/*
 * Plays sound through SDL_mixer along two paths. Effects are clips converted once to the device's
 * format and played on mixer channels, while music is resampled as it plays by a hook on the audio
 * thread, which lets its speed change. The music fields are shared between threads and guarded by
 * their own lock. When no device can be opened the object still accepts calls, and effects return
 * 0.
 */
#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/spatial_mix.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kVoices = 24;

using Samples = std::shared_ptr<const std::vector<int16_t>>;

// Linear interpolation between neighbouring samples at a fractional position.
float SampleAt(const std::vector<int16_t>& samples, double position, bool loop) {
  // The position must lie within the samples, from 0 up to but not including their count. At 2.25
  // the result is three quarters of sample 2 and one quarter of sample 3.
  const size_t i = static_cast<size_t>(position);
  const float t = static_cast<float>(position - static_cast<double>(i));
  // Past the last sample a loop blends towards the first one, so the seam is smooth; otherwise the
  // last sample is held.
  const size_t next = i + 1 < samples.size() ? i + 1 : (loop ? 0 : i);
  return (samples[i] * (1 - t) + samples[next] * t) / 32768.0f;
}

// The music, mixed by the audio thread; every field is guarded by `lock`.
struct MusicStream {
  std::mutex lock;
  Samples samples;
  int rate = kDeviceRate;
  double position = 0;
  float speed = 1, volume = 1, master = 1;
  bool loop = true, paused = false;

  // Static because the hook takes a plain function pointer; the stream itself arrives as the user
  // data.
  static void Fill(void* self, Uint8* stream, int length) {
    static_cast<MusicStream*>(self)->Mix(stream, length);
  }

  void Mix(Uint8* stream, int length) {
    std::lock_guard guard(lock);
    if (!samples || samples->empty() || paused) return;
    auto* out = reinterpret_cast<int16_t*>(stream);
    // A stereo frame of 16-bit samples is 4 bytes, so a buffer of 4096 bytes holds 1024 frames.
    const int frames = length / static_cast<int>(sizeof(int16_t) * kDeviceChannels);
    // Source samples to advance per device frame: a clip at 22050 Hz played at speed 2 gives 1, at
    // speed 1 it gives 0.5.
    const double step = speed * rate / static_cast<double>(kDeviceRate);
    const float gain = volume * master;
    for (int f = 0; f < frames; ++f) {
      const float value = SampleAt(*samples, position, loop) * gain * 32767.0f;
      for (int c = 0; c < kDeviceChannels; ++c) {
        int16_t& o = out[f * kDeviceChannels + c];
        // Added to what the buffer holds and clamped, so a loud sum saturates instead of wrapping
        // round.
        o = static_cast<int16_t>(Mathf::Clamp(static_cast<int>(o + value), -32768, 32767));
      }
      position += step;
      if (position >= static_cast<double>(samples->size())) {
        if (!loop) {
          // Dropping the samples is what ends the music: later callbacks return at the first test.
          samples.reset();
          return;
        }
        // Keeps the overshoot so the loop stays in time: with 100 samples, a position of 100.5
        // becomes 0.5. The remainder also copes with a step longer than the whole clip.
        position = std::fmod(position, static_cast<double>(samples->size()));
      }
    }
  }
};

// Holds the clip twice: mono at its own rate for music, and device for effects. The chunk points
// into device, which must not be resized while the chunk exists; moving the struct is fine,
// because a moved vector keeps its buffer.
struct StoredClip {
  Samples mono;
  int rate = kDeviceRate;
  std::vector<int16_t> device;  // interleaved at the device's rate and channels
  Mix_Chunk* chunk = nullptr;
};

std::vector<int16_t> ToDeviceFormat(const SoundClip& clip) {
  std::vector<int16_t> out;
  if (clip.samples.empty() || clip.sampleRate <= 0) return out;
  const double step = clip.sampleRate / static_cast<double>(kDeviceRate);
  // 100 samples at 22050 Hz have a step of 0.5 and become 200 frames.
  const size_t frames = static_cast<size_t>(clip.samples.size() / step);
  out.reserve(frames * kDeviceChannels);
  for (size_t f = 0; f < frames; ++f) {
    const auto value = static_cast<int16_t>(SampleAt(clip.samples, f * step, false) * 32767.0f);
    for (int c = 0; c < kDeviceChannels; ++c) out.push_back(value);
  }
  return out;
}

}  // namespace

struct SdlMixerAudio::State {
  bool open = false;
  MusicStream music;
  std::map<std::string, StoredClip, std::less<>> clips;
  // Indexed by mixer channel number. An entry stays after its effect ends, until another effect
  // takes the channel.
  struct Channel {
    VoiceId voice = 0;
    EffectParams params;
  };
  std::vector<Channel> channels = std::vector<Channel>(kVoices);
  // Names already warned about, so a missing clip is logged once and not at each attempt to play
  // it.
  std::set<std::string, std::less<>> unknownReported;
  Vector3 listener;
  float master = 1;
  VoiceId nextVoice = 1;
};

SdlMixerAudio::SdlMixerAudio() : state_(std::make_unique<State>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Str("audio: no sound device (", SDL_GetError(), "); the game plays without sound"));
    return;
  }
  // The final 0 allows no change of format, so SDL converts for the hardware if it must and the
  // constants above hold for all the mixing here.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
    Log::Warning(Str("audio: no sound device (", Mix_GetError(), "); the game plays without sound"));
    // Undoes the successful SDL_InitSubSystem, since the destructor returns early when the device
    // is not open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  state_->open = true;
  Mix_AllocateChannels(kVoices);
  // The hook keeps this address, which stays put because the state lives on the heap.
  Mix_HookMusic(&MusicStream::Fill, &state_->music);
}

SdlMixerAudio::~SdlMixerAudio() {
  if (!state_->open) return;
  // The hook goes first so the audio thread stops using the music stream, and the channels are
  // halted before their chunks are freed. The sample buffers themselves die later, with state_.
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : state_->clips) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::isOpen() const { return state_->open; }

void SdlMixerAudio::LoadClip(const SoundClip& clip) {
  if (!state_->open) return;
  StoredClip stored;
  stored.mono = std::make_shared<const std::vector<int16_t>>(clip.samples);
  stored.rate = clip.sampleRate;
  stored.device = ToDeviceFormat(clip);
  // SDL_mixer does not copy these samples, so the chunk depends on stored.device staying alive.
  stored.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.device.data()),
                                   static_cast<Uint32>(stored.device.size() * sizeof(int16_t)));
  auto it = state_->clips.find(clip.name);
  if (it != state_->clips.end()) {
    // Channels still playing the old chunk are halted before the assignment below releases the
    // samples they read. Freeing the chunk does not free those samples, as the vector owns them.
    for (int c = 0; c < kVoices; ++c)
      if (Mix_GetChunk(c) == it->second.chunk) Mix_HaltChannel(c);
    Mix_FreeChunk(it->second.chunk);
    it->second = std::move(stored);
  } else {
    state_->clips.emplace(clip.name, std::move(stored));
  }
}

void SdlMixerAudio::PlayMusic(std::string_view clip, bool loop) {
  if (!state_->open) return;
  auto it = state_->clips.find(clip);
  if (it == state_->clips.end()) {
    if (state_->unknownReported.insert(std::string(clip)).second)
      Log::Warning(Str("audio: no clip named ", clip));
    return;
  }
  // All four fields change under one lock, so the audio thread cannot pair new samples with an old
  // position. The music shares ownership of the samples, so reloading the clip does not disturb
  // it.
  std::lock_guard guard(state_->music.lock);
  state_->music.samples = it->second.mono;
  state_->music.rate = it->second.rate;
  state_->music.position = 0;
  state_->music.loop = loop;
}

void SdlMixerAudio::StopMusic() {
  std::lock_guard guard(state_->music.lock);
  state_->music.samples.reset();
}

void SdlMixerAudio::SetMusicVolume(float volume) {
  std::lock_guard guard(state_->music.lock);
  state_->music.volume = Mathf::Clamp01(volume);
}

void SdlMixerAudio::SetMusicSpeed(float speed) {
  std::lock_guard guard(state_->music.lock);
  // The lower bound keeps the music moving forward even when asked for 0.
  state_->music.speed = Mathf::Clamp(speed, 0.05f, 8.0f);
}

VoiceId SdlMixerAudio::PlayEffect(std::string_view clip, const EffectParams& params) {
  if (!state_->open) return 0;
  auto it = state_->clips.find(clip);
  if (it == state_->clips.end() || !it->second.chunk) {
    if (state_->unknownReported.insert(std::string(clip)).second)
      Log::Warning(Str("audio: no clip named ", clip));
    return 0;
  }
  // The first -1 picks a free channel; the loop count is -1 for endless and 0 for a single play.
  // With no channel free the result is negative and the effect is dropped.
  const int channel = Mix_PlayChannel(-1, it->second.chunk, params.loop ? -1 : 0);
  if (channel < 0 || channel >= kVoices) return 0;
  // Stored before ApplyMix, which reads the parameters from this entry.
  state_->channels[channel] = {state_->nextVoice++, params};
  ApplyMix(channel);
  return state_->channels[channel].voice;
}

// An entry can outlast its effect, so a matching id counts only while the channel is busy. Paused
// channels are busy to Mix_Playing. Since a new effect brings a new id, an old id does not reach
// the effect that took over its channel.
int SdlMixerAudio::ChannelOf(VoiceId voice) const {
  if (!state_->open || voice == 0) return -1;
  for (int c = 0; c < kVoices; ++c)
    if (state_->channels[c].voice == voice) return Mix_Playing(c) ? c : -1;
  return -1;
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void SdlMixerAudio::SetEffectVolume(VoiceId voice, float volume) {
  if (int c = ChannelOf(voice); c >= 0) {
    state_->channels[c].params.volume = volume;
    ApplyMix(c);
  }
}

void SdlMixerAudio::SetEffectPosition(VoiceId voice, Vector3 position) {
  if (int c = ChannelOf(voice); c >= 0) {
    state_->channels[c].params.position = position;
    ApplyMix(c);
  }
}

void SdlMixerAudio::StopEffect(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerAudio::SetListenerPosition(Vector3 position) {
  // Kept even with nothing playing, because effects started later are mixed against it.
  state_->listener = position;
  for (int c = 0; c < kVoices; ++c)
    if (state_->open && state_->channels[c].params.position && Mix_Playing(c)) ApplyMix(c);
}

void SdlMixerAudio::ApplyMix(int channel) {
  const EffectParams& params = state_->channels[channel].params;
  const SpatialMix mix = SpatialMix::For(params, state_->listener);
  const float volume = Mathf::Clamp01(params.volume) * mix.gain * state_->master;
  // Scales to the mixer's 0..128: volume 0.5, gain 0.5 and master 1 give 32.
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(mix.left() * 255)),
                 static_cast<Uint8>(std::lround(mix.right() * 255)));
}

void SdlMixerAudio::PauseAll() {
  if (!state_->open) return;
  // This reaches the mixer's channels but not the hooked music, which needs its own flag.
  Mix_Pause(-1);
  std::lock_guard guard(state_->music.lock);
  state_->music.paused = true;
}

void SdlMixerAudio::ResumeAll() {
  if (!state_->open) return;
  Mix_Resume(-1);
  std::lock_guard guard(state_->music.lock);
  state_->music.paused = false;
}

void SdlMixerAudio::SetMasterVolume(float volume) {
  state_->master = Mathf::Clamp01(volume);
  {
    // The lock is released before the loop. The audio thread holds the mixer's lock when it asks
    // for this one, so calling Mix_SetPanning while holding it could deadlock.
    std::lock_guard guard(state_->music.lock);
    state_->music.master = state_->master;
  }
  for (int c = 0; c < kVoices; ++c)
    if (state_->open && Mix_Playing(c)) ApplyMix(c);
}

}  // namespace engine
