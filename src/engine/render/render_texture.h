#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// An offscreen colour target a camera draws into; the interface shows it by id (DrawQuad2D::renderTexture).
struct RenderTexture {
  int width = 0;
  int height = 0;
  uint32_t id = 0;  // unique in the process, never 0

  static std::shared_ptr<RenderTexture> Create(int width, int height);
};

}  // namespace engine
