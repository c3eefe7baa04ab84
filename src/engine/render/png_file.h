#pragma once

#include <string>

#include "engine/core/image.h"

namespace engine {

// Writes an image as a PNG file; false when it is empty or the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

}  // namespace engine
