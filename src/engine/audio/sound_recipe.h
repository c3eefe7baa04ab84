#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class DataReader;

enum class Waveform { Sine, Square, Saw, Noise };

// One voice of a synthesised sound. Noise changes value `frequency` times a second.
struct SoundLayer {
  Waveform waveform = Waveform::Sine;
  float startFrequency = 440;  // Hz, swept exponentially to endFrequency over the layer
  float endFrequency = 440;
  float attack = 0.005f;  // seconds to full loudness
  float decay = 0.1f;     // seconds from full loudness to silence; 0 holds to the end
  float volume = 1;       // 0..1
  float delay = 0;        // seconds after the sound's start
};

// A short sound effect: a main voice and optional extra layers mixed over it.
struct SoundRecipe {
  std::string name;
  float duration = 0.2f;  // seconds
  SoundLayer voice;
  std::vector<SoundLayer> layers;
};

// One instrument of a music loop: notes such as "C4", "F#3" or "Bb2", "-" to hold the last note
// one more step, "." for a rest.
struct MusicTrack {
  Waveform waveform = Waveform::Square;
  float volume = 0.3f;
  float stepBeats = 0.5f;  // length of one step in beats
  float attack = 0.01f;
  float decay = 0.3f;  // seconds for a note to fade out; 0 holds it to its end
  std::vector<std::string> notes;
};

// A looping piece: tracks play together, each repeating until the longest one ends.
struct MusicRecipe {
  std::string name;
  float tempo = 120;  // beats per minute
  std::vector<MusicTrack> tracks;
};

// Fill recipes from a recipe file's root object ({"sounds": [...]} or {"music": [...]}). An entry
// with a problem, or with a name an earlier entry has, is reported and left out; the others are kept.
// True when nothing was wrong.
bool ReadSoundRecipes(DataReader& reader, std::vector<SoundRecipe>& recipes);
bool ReadMusicRecipes(DataReader& reader, std::vector<MusicRecipe>& recipes);

// Read a recipe file: the entries read cleanly, with every problem added to errors as
// "file: field path: message". A file that cannot be parsed gives no entry.
std::vector<SoundRecipe> LoadSoundRecipes(const std::filesystem::path& path,
                                          std::vector<std::string>& errors);
std::vector<MusicRecipe> LoadMusicRecipes(const std::filesystem::path& path,
                                          std::vector<std::string>& errors);

}  // namespace engine
