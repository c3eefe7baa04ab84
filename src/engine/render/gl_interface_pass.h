#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_list_2d.h"
#include "engine/render/gl_program.h"
#include "engine/render/interface_geometry.h"

namespace engine {

// Draws the interface's quads in list order with blending, batching runs that share a texture and clip.
class GlInterfacePass {
 public:
  GlInterfacePass() = default;
  ~GlInterfacePass();
  GlInterfacePass(const GlInterfacePass&) = delete;
  GlInterfacePass& operator=(const GlInterfacePass&) = delete;

  // Finds the colour texture of a render texture id; 0 when it has not been drawn.
  using RenderTextureLookup = std::function<GLuint(uint32_t)>;

  bool Build(std::string* error);
  // Draws into the bound frame buffer of fbWidth x fbHeight pixels; quads are in screen pixels.
  void Draw(const DrawList2D& list, int screenWidth, int screenHeight, int fbWidth, int fbHeight,
            const RenderTextureLookup& renderTextures);

 private:
  struct CachedImage {
    std::weak_ptr<const Image> owner;
    uint64_t version = 0;
    GLuint texture = 0;
  };
  GLuint TextureFor(const ImageRef& image);
  void ReleaseDroppedImages();
  void Flush(GLuint texture, const DrawQuad2D* clip, float scaleX, float scaleY, int fbHeight);

  GlProgram program_;
  GLint projection_ = -1;
  GLuint vao_ = 0, buffer_ = 0, white_ = 0;
  std::unordered_map<const Image*, CachedImage> images_;
  std::vector<InterfaceVertex> vertices_;
};

}  // namespace engine
