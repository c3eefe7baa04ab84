/*
 * Collects the clip names from the two recipe files, reads the effects against that set, and
 * registers a template whose builder keeps the resulting list. The files are read once, at
 * registration, and instances made later take their list from memory. Problems from all three
 * reads gather in one vector for the caller.
 */
#include "content/templates/audio_player_content.h"

#include <memory>
#include <set>

#include "core/audio/audio_player.h"
#include "core/flow/level_init.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/data_file.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

// The names of the clips the sound recipes make.
std::set<std::string> ClipNames(const std::filesystem::path& audioDir, std::vector<std::string>& errors) {
  std::set<std::string> names;
  for (const engine::SoundRecipe& recipe : engine::LoadSoundRecipes(audioDir / "sounds.json", errors))
    names.insert(recipe.name);
  for (const engine::MusicRecipe& recipe : engine::LoadMusicRecipes(audioDir / "music.json", errors))
    names.insert(recipe.name);
  return names;
}

}  // namespace

std::vector<std::string> RegisterAudioPlayerTemplate(const std::filesystem::path& dataDir) {
  const std::filesystem::path audioDir = dataDir / "audio";
  const std::filesystem::path file = audioDir / "effects.json";
  std::vector<std::string> errors;
  // The names must be gathered before the effects are read, since ReadAudioList takes the finished
  // set.
  const std::set<std::string> clips = ClipNames(audioDir, errors);
  std::vector<AudioItem> effects;
  engine::ReadDataFile(
      file, [&](engine::DataReader& r) { return ReadAudioList(r, effects, clips); }, errors);
  // The builder runs after this function has returned, so it shares ownership of the list instead
  // of referring to the local vector.
  auto shared = std::make_shared<const std::vector<AudioItem>>(std::move(effects));
  engine::Templates::Get().Register(LevelInit::kAudioPlayerTemplate, [shared] {
    engine::GameObject* object = engine::GameObject::Create(LevelInit::kAudioPlayerTemplate);
    object->AddComponent<AudioPlayer>()->AudioList = *shared;
    return object;
  });
  return errors;
}

}  // namespace content
