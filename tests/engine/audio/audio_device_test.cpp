/*
 * Checks the SDL_mixer device, the distance and pan calculation, and the recording device that
 * takes the same calls without playing them. The SDL cases steer how the device opens through an
 * environment variable, so the override has to be constructed before the SdlMixerAudio and, by
 * reverse destruction order, is undone after it. Tone supplies short clips in memory, so no sound
 * file is needed. A voice id of 0 means that no effect was started.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/audio/spatial_mix.h"
#include "engine/core/log.h"

using engine::EffectParams;
using engine::SdlMixerAudio;
using engine::SoundClip;
using engine::SpatialMix;
using engine::Vector3;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back afterwards.
class AudioDriverOverride {
 public:
  explicit AudioDriverOverride(const char* driver) {
    // Copied into a string at once, because the pointer from getenv may no longer hold after
    // setenv changes the variable.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverOverride() {
    if (previous_)
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Empty when the variable was not set at all, which has to be restored with unsetenv rather than
  // with an empty value.
  std::optional<std::string> previous_;
};

EffectParams Params(float volume, bool loop, std::optional<Vector3> position = std::nullopt) {
  EffectParams params;
  params.volume = volume;
  params.loop = loop;
  params.position = position;
  return params;
}

SoundClip Tone(const char* name, float seconds) {
  SoundClip clip;
  clip.name = name;
  clip.samples.resize(static_cast<size_t>(seconds * clip.sampleRate));
  // A ramp from -15000 to 14700 that repeats after 100 samples. The subtraction is done in size_t
  // and wraps for the low values; the cast to int16_t brings them back, so i = 0 gives -15000.
  for (size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = static_cast<int16_t>((i % 100) * 300 - 15000);
  return clip;
}

TEST(SdlMixerAudio, WithoutADeviceLogsOnceAndStaysSilent) {
  // Declared ahead of the device so that it also catches what the constructor logs.
  engine::LogCapture log;
  AudioDriverOverride driver("no_such_audio_driver");
  SdlMixerAudio audio;
  EXPECT_FALSE(audio.isOpen());
  audio.LoadClip(Tone("hit", 0.1f));
  audio.PlayMusic("hit", true);
  audio.SetMusicSpeed(1.3f);
  const engine::VoiceId voice = audio.PlayEffect("hit", Params(1, false, Vector3{3, 0, 0}));
  EXPECT_EQ(voice, 0u);
  EXPECT_FALSE(audio.IsPlaying(voice));
  audio.SetListenerPosition({1, 0, 0});
  audio.PauseAll();
  audio.ResumeAll();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("without sound"), std::string::npos);
}

TEST(SdlMixerAudio, PlaysStopsAndPausesEffectsOnTheDummyDriver) {
  engine::LogCapture log;
  AudioDriverOverride driver("dummy");
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  audio.LoadClip(Tone("loop", 0.2f));
  audio.LoadClip(Tone("music", 0.5f));
  audio.PlayMusic("music", true);
  audio.SetMusicSpeed(1.3f);

  const engine::VoiceId a = audio.PlayEffect("loop", Params(0.5f, true));
  const engine::VoiceId b = audio.PlayEffect("loop", Params(1, true, Vector3{6, 0, 0}));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.IsPlaying(a));
  audio.PauseAll();
  EXPECT_TRUE(audio.IsPlaying(b)) << "a paused effect still holds its voice";
  audio.ResumeAll();
  audio.SetListenerPosition({5, 0, 0});
  audio.SetEffectVolume(a, 0.2f);
  audio.StopEffect(a);
  EXPECT_FALSE(audio.IsPlaying(a));
  EXPECT_TRUE(audio.IsPlaying(b));
  audio.LoadClip(Tone("loop", 0.3f));
  EXPECT_FALSE(audio.IsPlaying(b)) << "replacing a clip stops the effects playing it";

  EXPECT_EQ(audio.PlayEffect("missing", {}), 0u);
  EXPECT_EQ(audio.PlayEffect("missing", {}), 0u);
  EXPECT_EQ(log.Count("missing"), 1);
  // The second request for the same missing clip is not logged again, and a total of 1 shows that
  // nothing earlier in the test logged either.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SpatialMix, VolumeFallsWithDistanceAndPanFollowsTheSide) {
  struct Case {
    std::optional<Vector3> position;
    float gain, pan;
  };
  // The expected gains fit a near distance of 4: x = 18 is 8 away, giving 4 / 8 = 0.5, and x = -6
  // is 16 away, giving 0.25. At 600 away the same rule would give about 0.007, more than the
  // tolerance, so the last case proves a real cut to silence.
  const Vector3 listener{10, 0, 0};
  const Case cases[] = {
      {std::nullopt, 1, 0},            // flat sound
      {Vector3{10, 0, 3}, 1, 0},       // ahead, inside the near distance
      {Vector3{12, 0, 0}, 1, 0.5f},    // to the right, inside the near distance
      {Vector3{18, 0, 0}, 0.5f, 1},    // twice the near distance, hard right
      {Vector3{-6, 0, 0}, 0.25f, -1},  // four times, hard left
      {Vector3{10, 0, 16}, 0.25f, 0},  // far ahead, centred
      {Vector3{610, 0, 0}, 0, 0},      // past the far distance
  };
  for (const Case& c : cases) {
    EffectParams params;
    params.position = c.position;
    const SpatialMix mix = SpatialMix::For(params, listener);
    EXPECT_NEAR(mix.gain, c.gain, 1e-4f);
    EXPECT_NEAR(mix.pan, c.pan, 1e-4f);
  }
  // Pan lowers the far side and leaves the near one at full gain: 1 * (1 - 0.5) = 0.5 on the left.
  const SpatialMix right{1, 0.5f};
  EXPECT_FLOAT_EQ(right.right(), 1);
  EXPECT_FLOAT_EQ(right.left(), 0.5f);
}

TEST(RecordingAudio, RecordsEveryCallWithItsArguments) {
  engine::RecordingAudio audio;
  audio.LoadClip(Tone("hit", 0.5f));
  audio.PlayMusic("menu", true);
  audio.SetMusicVolume(0.2f);
  audio.SetMusicSpeed(1.3f);
  const engine::VoiceId first = audio.PlayEffect("hit", Params(0.8f, false));
  const engine::VoiceId second = audio.PlayEffect("hit", Params(1, true, Vector3{1, 2, 3}));
  audio.SetEffectVolume(first, 0.4f);
  audio.SetEffectPosition(second, {4, 5, 6});
  audio.SetListenerPosition({7, 8, 9});
  audio.PauseAll();
  audio.ResumeAll();
  audio.SetMasterVolume(0.9f);
  audio.StopEffect(second);
  audio.StopMusic();

  struct Expected {
    const char* method;
    const char* clip;
    // The meaning depends on the call: seconds for LoadClip, the volume or speed where one is
    // passed, and otherwise 0.
    float value;
  };
  const Expected expected[] = {
      {"LoadClip", "hit", 0.5f},     {"PlayMusic", "menu", 0},     {"SetMusicVolume", "", 0.2f},
      {"SetMusicSpeed", "", 1.3f},   {"PlayEffect", "hit", 0.8f},  {"PlayEffect", "hit", 1},
      {"SetEffectVolume", "", 0.4f}, {"SetEffectPosition", "", 0}, {"SetListenerPosition", "", 0},
      {"PauseAll", "", 0},           {"ResumeAll", "", 0},         {"SetMasterVolume", "", 0.9f},
      {"StopEffect", "", 0},         {"StopMusic", "", 0},
  };
  // Stops the test on a length mismatch, since the loop and the fixed indices below could read
  // past the end.
  ASSERT_EQ(audio.calls().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(audio.calls()[i].method, expected[i].method);
    EXPECT_EQ(audio.calls()[i].clip, expected[i].clip) << expected[i].method;
    EXPECT_FLOAT_EQ(audio.calls()[i].value, expected[i].value) << expected[i].method;
  }
  EXPECT_TRUE(audio.calls()[1].loop);
  EXPECT_EQ(audio.calls()[5].position, (Vector3{1, 2, 3}));
  EXPECT_TRUE(audio.calls()[5].loop);
  EXPECT_EQ(audio.calls()[6].voice, first);
  EXPECT_EQ(audio.calls()[7].position, (Vector3{4, 5, 6}));
  EXPECT_EQ(audio.calls()[8].position, (Vector3{7, 8, 9}));
  EXPECT_EQ(audio.Count("PlayEffect", "hit"), 2);

  EXPECT_TRUE(audio.IsPlaying(first));
  EXPECT_FALSE(audio.IsPlaying(second));
  audio.Finish(first);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_EQ(audio.music(), "");
  // StopMusic clears the name of the music but leaves the volume and speed that were set.
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(audio.musicSpeed(), 1.3f);
  EXPECT_FALSE(audio.paused());
}

}  // namespace
