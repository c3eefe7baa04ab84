#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace engine {

// Reads a controller from a JSON file (the format of data/animation/*.json) through the strict data
// reader and builds it. name, defaultState, clips, states and anyState are required; every problem
// found is an error "file: field path: message", and a file with any gives no controller.
AnimatorControllerResult LoadAnimatorController(const std::string& path);
// The same for JSON text; source names it in the errors.
AnimatorControllerResult ParseAnimatorController(std::string_view json, std::string_view source);

}  // namespace engine
