/*
 * Checks that the pixel buffer covers width x height at four bytes per pixel before stb reads it,
 * with rows packed tightly.
 */
#include "engine/render/png_file.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace engine
