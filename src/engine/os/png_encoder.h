#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/image.h"

namespace engine {

// The image as the bytes of an RGBA PNG file; empty when the image is empty or inconsistent.
std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace engine
