#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/matrix4x4.h"
#include "engine/render/render_texture.h"

namespace engine {

// What a camera clears before it draws.
enum class CameraClear { SolidColor, DepthOnly, Nothing };

// A perspective view from its object's transform, looking along the transform's forward (+z).
// Draws to the screen, or into targetTexture when one is set. Screen points are pixels with the
// origin at the bottom left and z the distance in front of the camera, in world units.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  uint32_t cullingMask = 0xffffffffu;  // bit n set: objects on layer n are drawn
  float depth = 0;                     // cameras draw in ascending depth
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera tagged "MainCamera" on an active object, or nullptr.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order.
  static std::vector<Camera*> allCameras();

  // Size of what the camera draws to: its texture, or the screen.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  bool Culls(int layer) const { return layer < 0 || layer > 31 || !(cullingMask & (1u << layer)); }

  // World space to the OpenGL view space (looking down -z), and the projection after it.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Point relative to the camera: x right, y up, z forward.
  Vector3 WorldToCameraPoint(Vector3 world) const;

  // Bit of this camera in the last rendered frame (0 when it did not draw in it).
  uint32_t frameBit() const;
  // Serial of the last collected frame this camera drew in (0 before it first drew; see LastRenderFrameSerial).
  uint64_t drawnFrameSerial() const { return frameSerial_; }
  // Called by the frame collector.
  void SetFrameBit(uint64_t frameSerial, uint32_t bit) {
    frameSerial_ = frameSerial;
    frameBit_ = bit;
  }

 private:
  float TanHalfFov() const;
  uint64_t frameSerial_ = 0;
  uint32_t frameBit_ = 0;
};

}  // namespace engine
