#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Drawable;
}

// A dark disc on the ground under a unit that shows how high it is: found by a ray straight down
// from the followed bone, it grows as the unit rises and leans with the ground. Hidden when no
// ground lies within reach.
class SimpleBlobShadow : public engine::Component {
 public:
  engine::Handle<engine::GameObject> FollowBone;  // the bone followed
  float BlobShadowSize = 1.0f;
  float DistanceScale = 2.0f;
  float Yoffset = 0;
  int GroundLayerMask = 0;
  bool followTerrainRotation = true;
  float rayDist = 10.0f;
  engine::Handle<engine::Drawable> look;  // the disc; this object's own renderer

  void Awake() override;
  void Update() override;
};
