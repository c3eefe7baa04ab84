/*
 * Works out an effect's gain and pan from its offset to the listener.
 */
#include "engine/audio/spatial_mix.h"

#include "engine/core/mathf.h"

namespace engine {

SpatialMix SpatialMix::For(const EffectParams& params, Vector3 listener) {
  SpatialMix mix;
  if (!params.position) return mix;
  const Vector3 offset = *params.position - listener;
  const float distance = offset.magnitude();
  // Always above zero, so neither division below can divide by zero; minDistance 2 at distance 8
  // gives gain 0.25.
  const float near = params.minDistance > 0 ? params.minDistance : 1;
  if (distance > params.maxDistance) return {0, 0};
  mix.gain = distance <= near ? 1 : near / distance;
  mix.pan = Mathf::Clamp(offset.x / (distance > near ? distance : near), -1.0f, 1.0f);
  return mix;
}

}  // namespace engine
