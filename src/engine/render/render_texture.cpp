/*
 * Creates render texture descriptions with sizes raised to at least 1 and ids from an atomic
 * counter that starts at 1.
 */
#include "engine/render/render_texture.h"

#include <atomic>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  static std::atomic<uint32_t> nextId{1};
  auto texture = std::make_shared<RenderTexture>();
  texture->width = width > 0 ? width : 1;
  texture->height = height > 0 ? height : 1;
  texture->id = nextId++;
  return texture;
}

}  // namespace engine
