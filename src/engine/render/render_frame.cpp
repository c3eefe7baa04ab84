/*
 * Collects what each camera draws in a frame. CollectFrame first gathers the bounds and parts of
 * the active drawables once, then FillView tests those candidates against each camera, marks the
 * ones seen and copies their parts into that camera's view. The frame serial, kept per world, ties
 * the sighting marks to the frame they belong to.
 */
#include "engine/render/render_frame.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"

namespace engine {

namespace {

PerWorld<uint64_t> g_frameSerial{0};
PerWorld<RenderSettings> g_settings;

// One camera's placement and view volume, worked out once per frame for all its candidates.
struct ViewVolume {
  explicit ViewVolume(const Camera& seenBy)
      : camera(seenBy),
        toCamera(seenBy.transform().rotation().inverse()),
        eye(seenBy.transform().position()),
        tanY(std::tan(seenBy.fieldOfView * Mathf::Deg2Rad * 0.5f)),
        tanX(tanY * seenBy.aspect()),
        ny(1 / std::sqrt(1 + tanY * tanY)),
        nx(1 / std::sqrt(1 + tanX * tanX)) {}

  // The same point as Camera::WorldToCameraPoint gives.
  Vector3 CameraPoint(Vector3 world) const { return toCamera * (world - eye); }

  // True when a sphere lies at least partly inside the view volume.
  bool Sees(Vector3 p, float radius) const {
    // Depth grows forward in camera space, so z is compared directly with the clip distances.
    if (p.z + radius < camera.nearClipPlane || p.z - radius > camera.farClipPlane) return false;
    // Distance from the side planes through the eye, each with its unit inward normal.
    if ((p.z * tanX - std::fabs(p.x)) * nx < -radius) return false;
    // With a 90 degree field of view, a point at z 10 and y 12 lies about 1.41 outside: radius 1
    // is culled, radius 2 is kept.
    if ((p.z * tanY - std::fabs(p.y)) * ny < -radius) return false;
    return true;
  }

  const Camera& camera;
  Quaternion toCamera;
  Vector3 eye;
  // Members are initialised in declaration order, and tanX, ny and nx are computed from tanY or
  // tanX, so keep this order.
  float tanY, tanX, ny, nx;
};

// Holds its parts as the index range [firstPart, partEnd), since pointers would break as the
// shared list grows.
struct Candidate {
  Drawable* drawable;
  Vector3 centre;
  float radius;
  size_t firstPart, partEnd;
};

void FillView(CameraView& view, const Camera& camera, uint32_t bit, const std::vector<Candidate>& candidates,
              const std::vector<DrawPart>& parts, uint64_t serial) {
  struct Blended {
    float depth;
    // Points into the shared parts list, which does not change while a view is being filled.
    const DrawPart* part;
  };
  std::vector<Blended> blended;
  const ViewVolume volume(camera);
  for (const Candidate& c : candidates) {
    if (camera.Culls(c.drawable->gameObject().layer)) continue;
    const Vector3 p = volume.CameraPoint(c.centre);
    if (!volume.Sees(p, c.radius)) continue;
    c.drawable->MarkSeen(serial, bit);
    // Radius 1 at depth 10 with tanY 0.5 and a 1000 pixel high view measures 200 pixels, just
    // enough for the fine mesh. At or behind the eye the size counts as huge.
    const float onScreen = p.z > 1e-3f ? 2 * c.radius / (2 * p.z * volume.tanY) * camera.pixelHeight() : 1e9f;
    const MeshDetail detail = onScreen < kCoarseMeshBelowPixels ? MeshDetail::Coarse : MeshDetail::Fine;
    for (size_t i = c.firstPart; i < c.partEnd; ++i) {
      const DrawPart& part = parts[i];
      if (part.color.a < 1) {
        // Sorted by the depth of the part's own origin, not the drawable's centre, so the parts of
        // one drawable can interleave with those of another.
        blended.push_back({volume.CameraPoint(part.model.GetColumn3(3)).z, &part});
      } else {
        view.Opaque(detail, part.kind).push_back(part);
      }
    }
  }
  // The stable sort keeps parts of equal depth in the order they were collected.
  std::stable_sort(blended.begin(), blended.end(),
                   [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
  for (const Blended& b : blended) view.transparent.push_back(*b.part);
}

}  // namespace

RenderSettings& RenderSettings::Current() { return g_settings.Get(); }

uint64_t LastRenderFrameSerial() { return g_frameSerial.Get(); }

int CameraView::partCount() const {
  int n = static_cast<int>(transparent.size());
  for (const auto& lists : opaque)
    for (const auto& list : lists) n += static_cast<int>(list.size());
  return n;
}

RenderFrame CollectFrame(World& world, bool withParts) {
  RenderFrame frame;
  frame.lighting = g_settings.Get();
  // Raised before any camera is handled, so every sighting in this call carries the new serial.
  const uint64_t serial = ++g_frameSerial.Get();

  std::vector<DrawPart> parts;
  std::vector<Candidate> candidates;
  for (Drawable* d : world.FindObjectsOfType<Drawable>()) {
    if (!d->visible || !d->enabled()) continue;
    Candidate c{d, {}, 0, parts.size(), 0};
    d->Bounds(c.centre, c.radius);
    // Without parts the range stays empty, so FillView still culls and marks the drawable but adds
    // nothing to draw.
    if (withParts) d->CollectParts(parts);
    c.partEnd = parts.size();
    candidates.push_back(c);
  }

  uint32_t bit = 1;
  for (Camera* camera : Camera::allCameras()) {
    // The reference is valid only until the next emplace_back, so it is not kept beyond this pass
    // of the loop.
    CameraView& view = frame.views.emplace_back();
    view.view = camera->worldToCameraMatrix();
    view.projection = camera->projectionMatrix();
    view.clear = camera->clearFlags;
    view.clearColor = camera->backgroundColor;
    view.target = camera->targetTexture;
    camera->SetFrameBit(serial, bit);
    FillView(view, *camera, bit, candidates, parts, serial);
    bit = bit << 1;  // past 32 cameras the bits run out: later cameras still draw but report no sightings
  }
  return frame;
}

}  // namespace engine
