#include "content/content.h"

#include "content/boot_scene.h"

namespace content {

void RegisterAll() { RegisterBootScene(); }

}  // namespace content
