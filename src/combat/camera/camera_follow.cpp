/*
 * Moves the camera rig after the midpoint of its targets until it is locked. Start collects the
 * targets by tag; each Update averages the live ones, damps towards the goal, applies the limits
 * and writes the position. LockCamera sets the flag that stops Update before it starts the glide,
 * so the two do not write the position against each other.
 */
#include "combat/camera/camera_follow.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"

void CameraFollow::Awake() { instance = this; }

void CameraFollow::Start() {
  UpdatePlayerTargets();
  firstFrameActive = true;
}

void CameraFollow::UpdatePlayerTargets() {
  targets.clear();
  for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player"))
    targets.emplace_back(player);
}

void CameraFollow::Update() {
  if (cameraLocked || targets.empty()) return;
  engine::Vector3 sum;
  int live = 0;
  for (const auto& target : targets)
    if (target) {
      sum += target->transform().position();
      ++live;
    }
  // With no live target the last midpoint stays, so the rig settles there instead of making for
  // the origin.
  if (live > 0) MiddlePosition = sum / static_cast<float>(live);
  const engine::Vector3 c = transform().position();
  const float dt = engine::Time::DeltaTime();
  // heightOffset is subtracted, so its default of -2 puts the rig 2 above the midpoint.
  engine::Vector3 goal{MiddlePosition.x, MiddlePosition.y - heightOffset,
                       FollowZAxis ? MiddlePosition.z + distanceToTarget : distanceToTarget};
  engine::Vector3 p = goal;
  // The first frame jumps straight to the goal; later ones cover a share of the gap, such as 6
  // percent for DampX = 3 and a frame of 0.02 s.
  if (!firstFrameActive) {
    p.x = engine::Mathf::Lerp(c.x, goal.x, DampX * dt);
    p.y = engine::Mathf::Lerp(c.y, goal.y, DampY * dt);
    if (FollowZAxis) p.z = engine::Mathf::Lerp(c.z, goal.z, DampZ * dt);
  }
  firstFrameActive = false;
  p.z = engine::Mathf::Clamp(p.z, -100.0f, 10.8f);
  // Limits given the wrong way round still hold the rig between them.
  p.x = engine::Mathf::Clamp(p.x, std::min(MaxRight, MinLeft), std::max(MaxRight, MinLeft));
  const float middle = MiddlePosition.x;
  // Has to follow the stage limits in order to win over them: with a limit of 100, a hero at 105
  // and a distance of 3, the rig ends at 102.
  p.x = engine::Mathf::Clamp(p.x, middle - keepInFrameDistance, middle + keepInFrameDistance);
  // The offset is added after the clamps, so it can carry the rig past them.
  transform().SetPosition(p + AdditionalOffset);
  transform().SetRotation(engine::Quaternion(0, 180, viewAngle, 0).normalized());
}

void CameraFollow::LockCamera(engine::Vector3 targetPos) {
  cameraLocked = true;
  StartCoroutine(MoveOverSeconds(&gameObject(), targetPos, 2), "MoveOverSeconds");
}

engine::Routine CameraFollow::MoveOverSeconds(engine::Handle<engine::GameObject> object, engine::Vector3 end,
                                              float seconds) {
  if (!object) co_return;
  const engine::Vector3 start = object->transform().position();
  float elapsed = 0;
  while (elapsed < seconds && object) {
    object->transform().SetPosition(engine::Vector3::Lerp(start, end, elapsed / seconds));
    elapsed += engine::Time::DeltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  // The loop ends without having placed the object at the full distance, so the exact end is set
  // here.
  if (object) object->transform().SetPosition(end);
}
