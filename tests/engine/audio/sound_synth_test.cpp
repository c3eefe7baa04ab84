/*
 * Renders small recipes and measures the samples, then checks how recipe files are read. Pitch is
 * judged by counting sign changes and loudness by the largest sample, over windows that lie inside
 * the part under test, so exact sample values do not matter. The reading cases put a bad entry
 * after a good one: the good one has to survive and the error has to say where the bad one is.
 */
#include "engine/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/recording_audio.h"
#include "engine/core/data_file.h"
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
  // A sine changes sign twice a period, so 440 Hz gives about 880 a second. Zero counts as
  // positive, which makes silence score 0.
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
  // Attack 0.01 s and decay 0.6 s end this voice at 0.61 s, sample 26901. The layer's delay of 0.8
  // s puts its start at sample 35280, so 27500 to 35000 must be silent.
  recipe.voice = {Waveform::Sine, 880, 220, 0.01f, 0.6f, 0.5f, 0};
  recipe.layers.push_back({Waveform::Square, 440, 440, 0, 0, 0.25f, 0.8f});
  const SoundClip clip = SoundSynth().Render(recipe);
  ASSERT_EQ(clip.samples.size(), 44100u);
  EXPECT_NEAR(clip.Length(), 1.0f, 1e-4f);
  // The pitch falls by equal ratios over equal times: 880 * 0.25^t, with 0.25 = 220 / 880. The
  // first 4410 samples are judged by their middle, t = 0.05, which gives about 821 Hz or 1642
  // crossings a second.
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
  // Tracks step by their own note length: four notes of 1 beat fill 4 beats, while one note of 2
  // beats is played twice to fill them. A "-" holds the note before it and a "." is a rest.
  recipe.tracks.push_back({Waveform::Sine, 0.4f, 1, 0, 0, {"A4", "-", ".", "A5"}});
  recipe.tracks.push_back({Waveform::Sine, 0.4f, 2, 0, 0, {"A3"}});
  const SoundClip clip = SoundSynth().Render(recipe);
  ASSERT_EQ(clip.samples.size(), static_cast<size_t>(4 * 0.5f * 44100));
  const size_t beat = 22050;
  // Both ends are cut by 500 samples to keep the note changes out of the count. In the third beat
  // A3 sounds alone: 220 Hz, 440 crossings.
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
  // The rejected names have a letter past G, no octave digit or two of them. Frequencies are
  // equal-tempered from A4 = 440, so C4, nine semitones down, is 440 * 2^(-9/12) = 261.63.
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
  // The message after << is evaluated only when the check fails, so lines()[0] is not touched
  // while the log is empty.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  EXPECT_EQ(loaded, static_cast<int>(audio.calls().size())) << "every recipe became one clip";
  for (const char* name : {"punch", "kick", "jump", "coinCollect", "uiButton", "mainMenuMusic"})
    EXPECT_EQ(audio.Count("LoadClip", name), 1) << name;
  for (const engine::AudioCall& call : audio.calls())
    EXPECT_GT(call.value, 0.05f) << call.clip << " has sound";
}

// Reads a recipe text whose entries are a good one and then the case's, as the game reads a file.
template <class Recipe>
std::vector<Recipe> ReadAfterAGoodEntry(const char* key, const std::string& good, const std::string& bad,
                                        bool (*read)(engine::DataReader&, std::vector<Recipe>&),
                                        std::vector<std::string>& errors) {
  std::vector<Recipe> recipes;
  // Makes a text such as {"sounds": [good, bad]}, which puts the case's entry at index 1; hence
  // the [1] in the expected errors.
  engine::ReadDataText(
      engine::Str(R"({")", key, R"(": [)", good, ", ", bad, "]}"), "data/audio/x.json",
      [&](engine::DataReader& r) { return read(r, recipes); }, errors);
  return recipes;
}

TEST(SoundRecipes, ABadEntryIsLeftOutAndNamedByFileAndFieldWhileTheOthersStay) {
  struct Case {
    const char* entry;
    bool music;
    const char* error;
  };
  const std::string sound = R"({"name": "a", "duration": 0.1})";
  const std::string music = R"({"name": "m", "tempo": 100, "tracks": [{"notes": ["C4"]}]})";
  const std::string at = "data/audio/x.json: ";
  // The limit on a layer's delay is the duration of its own sound, here 0.1. The value 1e308 is a
  // valid double far above the range of float, and the error has to quote it as it was read.
  const Case cases[] = {
      {R"({"name": "b", "duration": 0.1, "waveform": "triangle"})", false,
       "sounds[1].waveform: expected one of sine, square, saw, noise, found text \"triangle\""},
      {R"({"name": "b", "duration": 0.1, "pitch": 3})", false, "sounds[1]: unknown key \"pitch\""},
      {R"({"name": "b", "duration": 20})", false, "sounds[1].duration: 20 is above the maximum 10"},
      {R"({"name": "b", "duration": 1e308})", false, "sounds[1].duration: 1e+308 is above the maximum 10"},
      {R"({"name": "b", "duration": -0.5})", false, "sounds[1].duration: -0.5 is below the minimum 0.001"},
      {R"({"duration": 0.2})", false, "sounds[1]: missing required field \"name\""},
      {R"({"name": "", "duration": 0.2})", false, "sounds[1].name: must not be empty"},
      {R"({"name": "b", "name": "c", "duration": 0.2})", false, "sounds[1]: duplicate key \"name\""},
      {R"({"name": "a", "duration": 0.1})", false,
       "sounds[1].name: \"a\" is used twice; the first entry of that name is kept"},
      {R"({"name": "b", "duration": 0.1, "layers": [{"volume": 2}]})", false,
       "sounds[1].layers[0].volume: 2 is above the maximum 1"},
      {R"({"name": "b", "duration": 0.1, "layers": [{"delay": 0.5}]})", false,
       "sounds[1].layers[0].delay: 0.5 is above the maximum 0.1"},
      {R"({"name": "b", "duration": 0.1, "decay": -1})", false, "sounds[1].decay: -1 is below the minimum 0"},
      {R"(7)", false, "sounds[1]: expected an object, found the integer 7"},
      {R"({"name": "n", "tempo": 100, "tracks": [{"notes": ["C4", "X9"]}]})", true,
       "music[1].tracks[0].notes[1]: \"X9\" is not a note such as C4, F#3 or Bb2, nor - or ."},
      {R"({"name": "n", "tempo": 100, "tracks": [{"notes": ["C4", ""]}]})", true,
       "music[1].tracks[0].notes[1]: must not be empty"},
      {R"({"name": "n", "tempo": 100, "tracks": []})", true, "music[1].tracks: no tracks"},
      {R"({"name": "n", "tempo": 0, "tracks": [{"notes": ["C4"]}]})", true,
       "music[1].tempo: 0 is below the minimum 20"},
      {R"({"name": "n", "tempo": 100})", true, "music[1]: missing required field \"tracks\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    const size_t kept =
        c.music ? ReadAfterAGoodEntry("music", music, c.entry, engine::ReadMusicRecipes, errors).size()
                : ReadAfterAGoodEntry("sounds", sound, c.entry, engine::ReadSoundRecipes, errors).size();
    EXPECT_EQ(kept, 1u) << c.entry;
    EXPECT_EQ(errors, std::vector<std::string>{at + c.error}) << c.entry;
  }
}

TEST(SoundRecipes, AFileThatCannotBeReadGivesNoRecipeAndSaysWhere) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "brawler-recipe-test.json";
  // The temporary stream closes at the end of this statement, so the text is written out before it
  // is loaded.
  std::ofstream(path) << R"({"sounds": [{"name": "a", "duration": 0.1},)";
  std::vector<std::string> errors;
  EXPECT_TRUE(engine::LoadSoundRecipes(path, errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  // Searching with rfind from position 0 tests for a prefix, which leaves the column number open.
  EXPECT_EQ(errors[0].rfind(path.string() + ": line 1, column ", 0), 0u) << errors[0];
  std::filesystem::remove(path);
  // The file is gone now, so the same path serves the not-found case; errors is emptied to see
  // that case alone.
  errors.clear();
  EXPECT_TRUE(engine::LoadMusicRecipes(path, errors).empty());
  EXPECT_EQ(errors, std::vector<std::string>{path.string() + ": file not found"});
}

}  // namespace
