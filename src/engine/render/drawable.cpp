/*
 * Gives a drawable its own material on demand and answers visibility questions by comparing the
 * frame serial stored by MarkSeen with the last rendered one.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/render_frame.h"

namespace engine {

Material& Drawable::material() {
  if (sharedMaterial.use_count() > 1) sharedMaterial = std::make_shared<Material>(*sharedMaterial);
  return *sharedMaterial;
}

bool Drawable::isVisible() const { return seenSerial_ == LastRenderFrameSerial() && seenCameras_ != 0; }

bool Drawable::WasSeenBy(const Camera& camera) const {
  // frameBit() is 0 for a camera absent from that frame, which makes this false.
  return seenSerial_ == LastRenderFrameSerial() && (seenCameras_ & camera.frameBit()) != 0;
}

void Drawable::MarkSeen(uint64_t frameSerial, uint32_t cameraBit) {
  // The first mark of a new frame drops the previous frame's camera bits.
  if (seenSerial_ != frameSerial) {
    seenSerial_ = frameSerial;
    seenCameras_ = 0;
  }
  seenCameras_ |= cameraBit;
}

}  // namespace engine
