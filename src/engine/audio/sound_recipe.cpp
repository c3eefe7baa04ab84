/*
 * Turns recipe data into SoundRecipe and MusicRecipe values, checking ranges, waveform names and
 * note names on the way. The Load functions open a file and pass its root reader to the matching
 * Read function, which runs ReadSound or ReadMusic on the entries of one array. Those entry
 * readers report problems to their DataReader and end in ClaimName, whose result decides whether
 * the entry counts as good. The set of used names lives for one ReadRecipes call, so a sound and a
 * music piece may share a name.
 */
#include "engine/audio/sound_recipe.h"

#include <set>

#include "engine/audio/sound_synth.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr float kLongestSound = 10.0f;     // seconds
constexpr float kLongestEnvelope = 10.0f;  // seconds of attack or decay
// Kept above zero because the synth divides endFrequency by startFrequency to get its sweep ratio.
constexpr float kLowestPitch = 1.0f;       // Hz
constexpr float kHighestPitch = 22050.0f;  // Hz, half the mixing rate

constexpr EnumName<Waveform> kWaveforms[] = {{"sine", Waveform::Sine},
                                             {"square", Waveform::Square},
                                             {"saw", Waveform::Saw},
                                             {"noise", Waveform::Noise}};

// The fields a sound's main voice shares with its extra layers.
void ReadVoice(DataReader& r, SoundLayer& layer) {
  r.Enum("waveform", layer.waveform, kWaveforms);
  r.Optional("startFrequency", layer.startFrequency, kLowestPitch, kHighestPitch);
  // Has to come between the two reads: a recipe that gives only a startFrequency of 880 then stays
  // at 880 instead of sweeping down to the struct's default of 440.
  layer.endFrequency = layer.startFrequency;
  r.Optional("endFrequency", layer.endFrequency, kLowestPitch, kHighestPitch);
  r.Optional("attack", layer.attack, 0.0f, kLongestEnvelope);
  r.Optional("decay", layer.decay, 0.0f, kLongestEnvelope);
  r.Optional("volume", layer.volume, 0.0f, 1.0f);
}

// Ends an entry's read; an entry whose name an earlier one has is a problem of its own.
bool ClaimName(DataReader& r, const std::string& name, std::set<std::string>& names) {
  // Finishing comes before the name is claimed, so a broken entry does not use up its name and a
  // later good entry with the same name is still kept.
  if (!r.Finish()) return false;
  if (names.insert(name).second) return true;
  r.Error("name", Str("\"", name, "\" is used twice; the first entry of that name is kept"));
  return false;
}

bool ReadSound(DataReader& r, SoundRecipe& recipe, std::set<std::string>& names) {
  r.Text("name", recipe.name);
  r.Required("duration", recipe.duration, 0.001f, kLongestSound);
  ReadVoice(r, recipe.voice);
  r.Array("layers", recipe.layers, [&](DataReader& layerReader, SoundLayer& layer) {
    ReadVoice(layerReader, layer);
    // The upper limit is the sound's own duration, so duration must be read before the layers. A
    // delay equal to it leaves the layer no time to sound.
    layerReader.Optional("delay", layer.delay, 0.0f, recipe.duration);
    return layerReader.Finish();
  });
  return ClaimName(r, recipe.name, names);
}

bool ReadTrack(DataReader& r, MusicTrack& track) {
  r.Enum("waveform", track.waveform, kWaveforms);
  r.Optional("volume", track.volume, 0.0f, 1.0f);
  r.Optional("stepBeats", track.stepBeats, 0.0625f, 16.0f);
  r.Optional("attack", track.attack, 0.0f, kLongestEnvelope);
  r.Optional("decay", track.decay, 0.0f, kLongestEnvelope);
  if (r.Text("notes", track.notes) && track.notes.empty()) r.Error("notes", "no notes");
  // Checks every note, so one pass reports all the bad ones by index. The marks "-" and "." are
  // let through first because they have no pitch; hz is thrown away, as only the validity matters
  // here.
  for (std::size_t n = 0; n < track.notes.size(); ++n) {
    const std::string& note = track.notes[n];
    float hz = 0;
    if (note != "-" && note != "." && !SoundSynth::NoteFrequency(note, hz))
      r.Error("notes", n, Str("\"", note, "\" is not a note such as C4, F#3 or Bb2, nor - or ."));
  }
  return r.Finish();
}

bool ReadMusic(DataReader& r, MusicRecipe& recipe, std::set<std::string>& names) {
  r.Text("name", recipe.name);
  r.Required("tempo", recipe.tempo, 20.0f, 400.0f);
  if (r.Array("tracks", recipe.tracks, ReadTrack, Presence::Required) && recipe.tracks.empty())
    r.Error("tracks", "no tracks");
  return ClaimName(r, recipe.name, names);
}

template <class Recipe, class Read>
bool ReadRecipes(DataReader& r, std::string_view key, std::vector<Recipe>& recipes, Read read) {
  std::set<std::string> names;
  r.ArrayKeepingGood(
      key, recipes, [&](DataReader& entry, Recipe& recipe) { return read(entry, recipe, names); },
      Presence::Required);
  return r.Finish();
}

template <class Recipe>
std::vector<Recipe> LoadRecipes(const std::filesystem::path& path, std::vector<std::string>& errors,
                                bool (*read)(DataReader&, std::vector<Recipe>&)) {
  std::vector<Recipe> recipes;
  // Entries read cleanly are returned even when others had problems; the caller learns of those
  // only through errors.
  ReadDataFile(
      path, [&](DataReader& r) { return read(r, recipes); }, errors);
  return recipes;
}

}  // namespace

bool ReadSoundRecipes(DataReader& reader, std::vector<SoundRecipe>& recipes) {
  return ReadRecipes(reader, "sounds", recipes, ReadSound);
}

bool ReadMusicRecipes(DataReader& reader, std::vector<MusicRecipe>& recipes) {
  return ReadRecipes(reader, "music", recipes, ReadMusic);
}

std::vector<SoundRecipe> LoadSoundRecipes(const std::filesystem::path& path,
                                          std::vector<std::string>& errors) {
  return LoadRecipes(path, errors, ReadSoundRecipes);
}

std::vector<MusicRecipe> LoadMusicRecipes(const std::filesystem::path& path,
                                          std::vector<std::string>& errors) {
  return LoadRecipes(path, errors, ReadMusicRecipes);
}

}  // namespace engine
