#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

// The level's camera rig: follows the hero (every object tagged "Player") with damped motion,
// stays between the stage's x limits as long as the hero stays in frame, and can be locked at a
// spot for good.
class CameraFollow : public engine::Component {
 public:
  static inline engine::Handle<CameraFollow> instance;

  engine::Vector3 MiddlePosition;
  std::vector<engine::Handle<engine::GameObject>> targets;
  float distanceToTarget = 10;
  float heightOffset = -2;
  float viewAngle = -6;
  engine::Vector3 AdditionalOffset;
  bool FollowZAxis = false;
  float DampX = 3, DampY = 2, DampZ = 3;  // follow rates per second
  // The stage runs towards negative x, so MaxRight is the smaller limit and MinLeft the larger.
  float MinLeft = 100, MaxRight = -100;
  // The farthest along x the followed point may be from the rig; the limits give way to it, so a
  // hero knocked back past the stage's start or walking off at its end stays in frame.
  float keepInFrameDistance = 3;
  engine::Handle<engine::BoxCollider> CurrentAreaCollider;
  bool UseWaveAreaCollider = false;
  float AreaColliderViewOffset = 0;
  bool firstFrameActive = false;
  bool cameraLocked = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Glides to targetPos over 2 s and stops following for the rest of the level.
  void LockCamera(engine::Vector3 targetPos);
  void UpdatePlayerTargets();
  engine::Routine MoveOverSeconds(engine::Handle<engine::GameObject> object, engine::Vector3 end,
                                  float seconds);
  void ZoomEffect() {}
};
