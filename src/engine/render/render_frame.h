#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_settings.h"

namespace engine {

class World;

constexpr int kPrimitiveKindCount = 5;

// One camera's share of a frame: where it draws, how, and the parts it sees.
struct CameraView {
  Matrix4x4 view;
  Matrix4x4 projection;
  CameraClear clear = CameraClear::SolidColor;
  Color clearColor;
  std::shared_ptr<RenderTexture> target;  // nullptr: the screen
  // Opaque parts by mesh detail and primitive kind.
  std::array<std::array<std::vector<DrawPart>, kPrimitiveKindCount>, 2> opaque;
  std::vector<DrawPart> transparent;  // back to front
  std::vector<DrawPart>& Opaque(MeshDetail detail, PrimitiveKind kind) {
    return opaque[static_cast<int>(detail)][static_cast<int>(kind)];
  }
  const std::vector<DrawPart>& Opaque(MeshDetail detail, PrimitiveKind kind) const {
    return opaque[static_cast<int>(detail)][static_cast<int>(kind)];
  }
  int partCount() const;
};

// Drawables whose bounds look smaller than this on screen (diameter, pixels) get coarse meshes.
constexpr float kCoarseMeshBelowPixels = 200;

// Everything the 3D pass draws in one frame, camera by camera in drawing order.
struct RenderFrame {
  std::vector<CameraView> views;
  RenderSettings lighting;
};

// Gathers the cameras and the visible parts of the world's active drawables, and records which
// cameras saw each drawable (Drawable::isVisible). Call once per drawn frame. Without parts the
// views hold none, for a renderer that draws nothing; what each camera saw is recorded all the same.
RenderFrame CollectFrame(World& world, bool withParts = true);

// Serial of the last collected frame in the current world (0 before the first).
uint64_t LastRenderFrameSerial();

}  // namespace engine
