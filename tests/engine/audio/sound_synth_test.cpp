#include "engine/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"

using engine::MusicRecipe;
using engine::SoundClip;
using engine::SoundRecipe;
using engine::SoundSynth;
using engine::Waveform;

namespace {

// Sign changes per second over samples [from, to).
float Crossings(const SoundClip& clip, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to; ++i) count += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
  return count * clip.sampleRate / static_cast<float>(to - from);
}

int Peak(const SoundClip& clip, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
  return peak;
}

TEST(SoundSynth, RendersPitchSweepEnvelopeAndLayers) {
  SoundRecipe recipe;
  recipe.name = "sweep";
  recipe.duration = 1.0f;
  recipe.voice = {Waveform::Sine, 880, 220, 0.01f, 0.6f, 0.5f, 0};
  recipe.layers.push_back({Waveform::Square, 440, 440, 0, 0, 0.25f, 0.8f});
  const SoundClip clip = SoundSynth().Render(recipe);
  ASSERT_EQ(clip.samples.size(), 44100u);
  EXPECT_NEAR(clip.Length(), 1.0f, 1e-4f);
  EXPECT_NEAR(Crossings(clip, 0, 4410), 2 * 880 * std::pow(0.25f, 0.05f), 60) << "starts near 880 Hz";
  EXPECT_NEAR(Crossings(clip, 15000, 22000), 2 * 880 * std::pow(0.25f, 0.42f), 60) << "sweeps down";
  EXPECT_LE(Peak(clip, 0, 35000), 0.5f * 32767 + 1) << "never louder than its volume";
  EXPECT_EQ(Peak(clip, 27500, 35000), 0) << "silent once attack and decay are over";
  EXPECT_GT(Peak(clip, 36000, 43000), 0.2f * 32767) << "the layer starts at its delay";
  EXPECT_EQ(SoundSynth().Render(recipe).samples, clip.samples) << "the same recipe gives the same sound";
}

TEST(SoundSynth, MusicLoopsEachTrackToTheLongest) {
  MusicRecipe recipe;
  recipe.name = "loop";
  recipe.tempo = 120;  // half a second a beat
  recipe.tracks.push_back({Waveform::Sine, 0.4f, 1, 0, 0, {"A4", "-", ".", "A5"}});
  recipe.tracks.push_back({Waveform::Sine, 0.4f, 2, 0, 0, {"A3"}});
  const SoundClip clip = SoundSynth().Render(recipe);
  ASSERT_EQ(clip.samples.size(), static_cast<size_t>(4 * 0.5f * 44100));
  const size_t beat = 22050;
  EXPECT_NEAR(Crossings(clip, 2 * beat + 500, 3 * beat - 500), 2 * 220, 10)
      << "rest: only the short track, repeated";
  EXPECT_GT(Crossings(clip, 3 * beat + 500, 4 * beat - 500), 2 * 700) << "the high note";
  EXPECT_NEAR(Crossings(clip, 500, beat - 500), Crossings(clip, beat + 500, 2 * beat - 500), 30)
      << "a held note continues";
}

TEST(SoundSynth, NoteNames) {
  struct Case {
    const char* note;
    bool valid;
    float hz;
  };
  for (const Case& c : {Case{"A4", true, 440}, Case{"C4", true, 261.63f}, Case{"C#5", true, 554.37f},
                        Case{"Bb2", true, 116.54f}, Case{"H4", false, 0}, Case{"A", false, 0},
                        Case{"A44", false, 0}, Case{"A#", false, 0}}) {
    float hz = 0;
    EXPECT_EQ(SoundSynth::NoteFrequency(c.note, hz), c.valid) << c.note;
    if (c.valid) {
      EXPECT_NEAR(hz, c.hz, 0.05f) << c.note;
    }
  }
}

TEST(SoundRecipes, TheShippedRecipesLoadIntoTheDevice) {
  engine::LogCapture log;
  engine::RecordingAudio audio;
  const int loaded = SoundSynth().LoadInto(audio, BRAWLER_DATA_DIR);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  EXPECT_EQ(loaded, static_cast<int>(audio.calls().size())) << "every recipe became one clip";
  for (const char* name : {"punch", "kick", "jump", "coinCollect", "uiButton", "mainMenuMusic"})
    EXPECT_EQ(audio.Count("LoadClip", name), 1) << name;
  for (const engine::AudioCall& call : audio.calls())
    EXPECT_GT(call.value, 0.05f) << call.clip << " has sound";
}

TEST(SoundRecipes, ErrorsNameTheFileAndTheField) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "brawler-recipe-test.json";
  struct Case {
    const char* json;
    bool music;
    const char* error;
  };
  const Case cases[] = {
      {R"({"sounds": [{"name": "a", "duration": 0.1, "waveform": "triangle"}]})", false,
       "sounds[0].waveform"},
      {R"({"sounds": [{"name": "a", "duration": 0.1, "pitch": 3}]})", false,
       "sounds[0].pitch: unknown field"},
      {R"({"sounds": [{"name": "a", "duration": 20}]})", false, "sounds[0].duration"},
      {R"({"sounds": [{"duration": 0.2}]})", false, "sounds[0].name: missing"},
      {R"({"sounds": [{"name": "a", "duration": 0.1}, {"name": "a", "duration": 0.1}]})", false,
       "used twice"},
      {R"({"sounds": [{"name": "a", "duration": 0.1, "layers": [{"volume": 2}]}]})", false,
       "layers[0].volume"},
      {R"({"sounds": [{"name": "a", "duration": 0.1,)", false, "parse"},
      {R"({"music": [{"name": "m", "tempo": 100, "tracks": [{"notes": ["C4", "X9"]}]}]})", true,
       "music[0].tracks[0].notes[1]"},
      {R"({"music": [{"name": "m", "tempo": 100, "tracks": []}]})", true, "music[0].tracks: no tracks"},
  };
  for (const Case& c : cases) {
    std::ofstream(path) << c.json;
    std::string error;
    const size_t count = c.music ? engine::LoadMusicRecipes(path.string(), error).size()
                                 : engine::LoadSoundRecipes(path.string(), error).size();
    EXPECT_EQ(count, 0u) << c.json;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::filesystem::remove(path);
  std::string error;
  EXPECT_TRUE(engine::LoadSoundRecipes(path.string(), error).empty());
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
