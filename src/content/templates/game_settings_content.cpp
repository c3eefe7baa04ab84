/*
 * Loads the settings file and, when that succeeds, shares the result as an immutable asset; the
 * loader's errors go back either way.
 */
#include "content/templates/game_settings_content.h"

#include <memory>

#include "core/flow/game_settings.h"
#include "engine/core/data_file.h"
#include "engine/scene/assets.h"

namespace content {

std::vector<std::string> RegisterGameSettings(const std::filesystem::path& dataDir) {
  auto loaded = engine::LoadDataFile(dataDir / "settings.json", ReadGameSettings);
  if (loaded.ok())
    engine::Assets::Register(kGameSettingsAsset, std::make_shared<const GameSettings>(*loaded.value));
  return loaded.errors;
}

}  // namespace content
