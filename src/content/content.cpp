#include "content/content.h"

#include "content/boot_scene.h"
#include "content/catalogue_content.h"
#include "content/game_settings_content.h"
#include "content/loading_scene.h"
#include "content/menu_scenes.h"
#include "content/store_link_scenes.h"

namespace content {

std::vector<std::string> RegisterAll(const std::filesystem::path& dataDir) {
  std::vector<std::string> errors = RegisterGameSettings(dataDir);
  for (std::string& e : RegisterCatalogue(dataDir)) errors.push_back(std::move(e));
  RegisterBootScene(dataDir);
  RegisterLoadingScene();
  RegisterMenuScenes();
  RegisterStoreLinkScenes();
  return errors;
}

}  // namespace content
