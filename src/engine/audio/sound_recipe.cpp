#include "engine/audio/sound_recipe.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/audio/sound_synth.h"

namespace engine {

namespace {

using nlohmann::json;

// A problem in a recipe file, at a field path such as sounds[2].waveform.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  Reader(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw RecipeError(where_ + ": expected an object");
  }

  void Allow(std::initializer_list<const char*> keys) const {
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : object_.items())
      if (!known.count(key)) throw RecipeError(Field(key) + ": unknown field");
  }

  std::string Field(const std::string& key) const { return where_ + "." + key; }

  const json* Find(const char* key, bool required) const {
    auto it = object_.find(key);
    if (it == object_.end()) {
      if (required) throw RecipeError(Field(key) + ": missing");
      return nullptr;
    }
    return &*it;
  }

  void Number(const char* key, float& out, float min, float max, bool required = false) const {
    const json* value = Find(key, required);
    if (!value) return;
    if (!value->is_number()) throw RecipeError(Field(key) + ": expected a number");
    const double v = value->get<double>();
    if (v < min || v > max)
      throw RecipeError(Field(key) + ": " + std::to_string(v) + " is outside " + std::to_string(min) + ".." +
                        std::to_string(max));
    out = static_cast<float>(v);
  }

  void Text(const char* key, std::string& out, bool required = false) const {
    const json* value = Find(key, required);
    if (!value) return;
    if (!value->is_string() || value->get<std::string>().empty())
      throw RecipeError(Field(key) + ": expected a non-empty text");
    out = value->get<std::string>();
  }

  void Wave(const char* key, Waveform& out) const {
    std::string name;
    Text(key, name);
    if (name.empty()) return;
    static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                             {"square", Waveform::Square},
                                                             {"saw", Waveform::Saw},
                                                             {"noise", Waveform::Noise}};
    for (const auto& [n, w] : names)
      if (name == n) {
        out = w;
        return;
      }
    throw RecipeError(Field(key) + ": unknown waveform '" + name + "' (sine, square, saw, noise)");
  }

  const json& List(const char* key, bool required) const {
    static const json empty = json::array();
    const json* value = Find(key, required);
    if (!value) return empty;
    if (!value->is_array()) throw RecipeError(Field(key) + ": expected a list");
    return *value;
  }

 private:
  const json& object_;
  std::string where_;
};

void ReadLayer(const Reader& r, SoundLayer& layer) {
  r.Wave("waveform", layer.waveform);
  r.Number("startFrequency", layer.startFrequency, 1, 22050);
  layer.endFrequency = layer.startFrequency;
  r.Number("endFrequency", layer.endFrequency, 1, 22050);
  r.Number("attack", layer.attack, 0, 10);
  r.Number("decay", layer.decay, 0, 10);
  r.Number("volume", layer.volume, 0, 1);
}

SoundRecipe ReadSound(const json& value, const std::string& where) {
  const Reader r(value, where);
  r.Allow({"name", "duration", "waveform", "startFrequency", "endFrequency", "attack", "decay", "volume",
           "layers"});
  SoundRecipe recipe;
  r.Text("name", recipe.name, true);
  r.Number("duration", recipe.duration, 0.001f, 10, true);
  ReadLayer(r, recipe.voice);
  const json& layers = r.List("layers", false);
  for (size_t i = 0; i < layers.size(); ++i) {
    const Reader lr(layers[i], r.Field("layers[" + std::to_string(i) + "]"));
    lr.Allow({"waveform", "startFrequency", "endFrequency", "attack", "decay", "volume", "delay"});
    SoundLayer layer;
    ReadLayer(lr, layer);
    lr.Number("delay", layer.delay, 0, recipe.duration);
    recipe.layers.push_back(layer);
  }
  return recipe;
}

MusicRecipe ReadMusic(const json& value, const std::string& where) {
  const Reader r(value, where);
  r.Allow({"name", "tempo", "tracks"});
  MusicRecipe recipe;
  r.Text("name", recipe.name, true);
  r.Number("tempo", recipe.tempo, 20, 400, true);
  const json& tracks = r.List("tracks", true);
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Reader tr(tracks[i], r.Field("tracks[" + std::to_string(i) + "]"));
    tr.Allow({"waveform", "volume", "stepBeats", "attack", "decay", "notes"});
    MusicTrack track;
    tr.Wave("waveform", track.waveform);
    tr.Number("volume", track.volume, 0, 1);
    tr.Number("stepBeats", track.stepBeats, 0.0625f, 16);
    tr.Number("attack", track.attack, 0, 10);
    tr.Number("decay", track.decay, 0, 10);
    const json& notes = tr.List("notes", true);
    for (size_t n = 0; n < notes.size(); ++n) {
      if (!notes[n].is_string())
        throw RecipeError(tr.Field("notes[" + std::to_string(n) + "]") + ": expected a note text");
      const std::string note = notes[n].get<std::string>();
      float hz = 0;
      if (note != "-" && note != "." && !SoundSynth::NoteFrequency(note, hz))
        throw RecipeError(tr.Field("notes[" + std::to_string(n) + "]") + ": '" + note +
                          "' is not a note, '-' or '.'");
      track.notes.push_back(note);
    }
    if (track.notes.empty()) throw RecipeError(tr.Field("notes") + ": no notes");
    recipe.tracks.push_back(std::move(track));
  }
  if (recipe.tracks.empty()) throw RecipeError(r.Field("tracks") + ": no tracks");
  return recipe;
}

template <class T, class Read>
std::vector<T> LoadList(const std::string& path, const char* listName, std::string& error, Read read) {
  error.clear();
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return {};
  }
  std::vector<T> result;
  try {
    const json root = json::parse(file);
    const Reader r(root, path);
    r.Allow({listName});
    const json& list = r.List(listName, true);
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = path + ": " + listName + "[" + std::to_string(i) + "]";
      T item = read(list[i], where);
      if (!names.insert(item.name).second)
        throw RecipeError(where + ".name: '" + item.name + "' is used twice");
      result.push_back(std::move(item));
    }
  } catch (const json::exception& e) {
    error = path + ": " + e.what();
    return {};
  } catch (const RecipeError& e) {
    error = e.what();
    return {};
  }
  return result;
}

}  // namespace

std::vector<SoundRecipe> LoadSoundRecipes(const std::string& path, std::string& error) {
  return LoadList<SoundRecipe>(path, "sounds", error, ReadSound);
}

std::vector<MusicRecipe> LoadMusicRecipes(const std::string& path, std::string& error) {
  return LoadList<MusicRecipe>(path, "music", error, ReadMusic);
}

}  // namespace engine
