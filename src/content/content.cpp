#include "content/content.h"

#include "content/boot_scene.h"
#include "content/level_scene.h"

namespace content {

void RegisterAll() {
  RegisterBootScene();
  RegisterLevelScenes();
}

}  // namespace content
