#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

// How loud and how far left or right an effect is heard.
struct SpatialMix {
  float gain = 1;  // 0..1, multiplies the effect's volume
  float pan = 0;   // -1 left .. 1 right

  // Flat effects are heard at full gain in the middle. A positional effect keeps full gain up to
  // minDistance, then falls as minDistance / distance, and is silent past maxDistance. It pans by the
  // share of its offset that lies along x (the listener's right), measured over at least minDistance.
  static SpatialMix For(const EffectParams& params, Vector3 listener);
  // Left and right channel gains 0..1 for the pan (the centre keeps both at 1).
  float left() const { return pan > 0 ? 1 - pan : 1; }
  float right() const { return pan < 0 ? 1 + pan : 1; }
};

}  // namespace engine
