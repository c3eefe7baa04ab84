#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/render_frame.h"

namespace engine {

// Draws a camera's parts: one instanced draw per primitive kind, lit by the frame's light.
class GlMeshPass {
 public:
  GlMeshPass() = default;
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  bool Build(std::string* error);
  // Draws into the bound frame buffer with depth testing; the caller has cleared it.
  void Draw(const CameraView& view, const RenderSettings& lighting);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    GLsizeiptr instanceCapacity = 0;
  };
  void BuildMesh(Mesh& mesh, PrimitiveKind kind, MeshDetail detail);
  void DrawBatch(PrimitiveKind kind, MeshDetail detail, const DrawPart* parts, size_t count);

  std::array<std::array<Mesh, kPrimitiveKindCount>, 2> meshes_;
  GlProgram program_;
  GLint viewProjection_ = -1, lightDirection_ = -1, lightColor_ = -1, ambient_ = -1, capsule_ = -1;
  std::vector<float> staging_;
};

}  // namespace engine
