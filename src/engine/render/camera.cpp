/*
 * Finds the cameras of the current world and converts points between world, camera and screen
 * space. The sizes come from the target texture or the screen, and aspect() and both screen
 * conversions build on them. The point conversions work directly from the transform and field of
 * view, not from the matrices, and ignore the clip planes.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/render_frame.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  for (Camera* c : world->FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  World* world = World::CurrentOrNull();
  if (!world) return cameras;
  for (Camera* c : world->FindObjectsOfType<Camera>())
    if (c->enabled()) cameras.push_back(c);
  // Texture cameras first, so the screen's cameras can show their pictures in the same frame.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // Whether a texture is set is compared before depth, so a texture camera of depth 10 still
    // precedes a screen camera of depth 0. Equal cameras keep the order in which they were found.
    if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
    return a->depth < b->depth;
  });
  return cameras;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// A bit only has meaning within its own frame, so one left from an earlier frame reads as 0.
uint32_t Camera::frameBit() const { return frameSerial_ == LastRenderFrameSerial() ? frameBit_ : 0; }

float Camera::TanHalfFov() const { return std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The product below applies right to left: move the camera to the origin, undo its rotation,
  // then flip z.
  const Quaternion inv = t.rotation().inverse();
  // Our z points forward; OpenGL's view looks down -z, hence the flip.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(inv) * Matrix4x4::Translate(-t.position());
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  const Transform& t = transform();
  return t.rotation().inverse() * (world - t.position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = WorldToCameraPoint(world);
  const float tanHalf = TanHalfFov();
  // Keeps the divisions below away from zero for points in the camera's plane. The returned z is
  // still the unadjusted local.z, negative for points behind the camera.
  const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
  // With a 90 degree view (tanHalf 1) on 200x100 pixels, local (2, 0, 2) gives ndcX 2 / (2 * 1 *
  // 2) = 0.5, hence pixel (150, 50).
  const float ndcX = local.x / (z * tanHalf * aspect());
  const float ndcY = local.y / (z * tanHalf);
  return {(ndcX + 1) * 0.5f * pixelWidth(), (ndcY + 1) * 0.5f * pixelHeight(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float tanHalf = TanHalfFov();
  const float ndcX = screen.x / pixelWidth() * 2 - 1;
  const float ndcY = screen.y / pixelHeight() * 2 - 1;
  // Inverts WorldToScreenPoint: pixel (150, 50) at z 2 on that same view gives back local (2, 0,
  // 2).
  const Vector3 local{ndcX * screen.z * tanHalf * aspect(), ndcY * screen.z * tanHalf, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

}  // namespace engine
