#include "content/templates/audio_player_content.h"

#include <algorithm>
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
  std::string error;
  std::set<std::string> names;
  for (const engine::SoundRecipe& recipe : engine::LoadSoundRecipes((audioDir / "sounds.json").string(), error))
    names.insert(recipe.name);
  for (const engine::MusicRecipe& recipe : engine::LoadMusicRecipes((audioDir / "music.json").string(), error))
    names.insert(recipe.name);
  if (!error.empty()) errors.push_back(error);
  return names;
}

// Keeps the effects whose clips are all made; names the others in errors.
std::vector<AudioItem> PlayableEffects(std::vector<AudioItem> effects, const std::set<std::string>& clips,
                                       const std::string& file, std::vector<std::string>& errors) {
  std::vector<AudioItem> playable;
  for (size_t i = 0; i < effects.size(); ++i) {
    const auto missing = std::find_if(effects[i].clip.begin(), effects[i].clip.end(),
                                      [&](const std::string& clip) { return !clips.contains(clip); });
    if (missing == effects[i].clip.end()) {
      playable.push_back(std::move(effects[i]));
      continue;
    }
    errors.push_back(file + ": AudioList[" + std::to_string(i) + "].clip: no sound is made under the name '" +
                     *missing + "'");
  }
  return playable;
}

}  // namespace

std::vector<std::string> RegisterAudioPlayerTemplate(const std::filesystem::path& dataDir) {
  const std::filesystem::path audioDir = dataDir / "audio";
  const std::filesystem::path file = audioDir / "effects.json";
  auto loaded = engine::LoadDataFile(file, ReadAudioList);
  std::vector<std::string> errors = std::move(loaded.errors);
  std::vector<AudioItem> effects;
  if (loaded.ok()) effects = PlayableEffects(std::move(*loaded.value), ClipNames(audioDir, errors), file.string(), errors);
  auto shared = std::make_shared<const std::vector<AudioItem>>(std::move(effects));
  engine::Templates::Get().Register(LevelInit::kAudioPlayerTemplate, [shared] {
    engine::GameObject* object = engine::GameObject::Create(LevelInit::kAudioPlayerTemplate);
    object->AddComponent<AudioPlayer>()->AudioList = *shared;
    return object;
  });
  return errors;
}

}  // namespace content
