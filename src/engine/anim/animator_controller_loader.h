#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace engine {

// Reads a controller from a JSON file (the format of data/animation/*.json) and builds it. Every
// problem found is an error naming the path and the field; nothing throws.
AnimatorControllerResult LoadAnimatorController(const std::string& path);
// The same for JSON text; source names it in the errors.
AnimatorControllerResult ParseAnimatorController(std::string_view json, std::string_view source);

}  // namespace engine
