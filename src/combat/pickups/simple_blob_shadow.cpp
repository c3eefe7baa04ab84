/*
 * Each frame casts a ray down from the followed bone and puts the disc at the hit point, scaled by
 * the drop and turned to the ground. With no bone or no disc it does nothing.
 */
#include "combat/pickups/simple_blob_shadow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"

namespace {
// The turn that takes the up axis onto a ground normal.
engine::Quaternion UpOnto(engine::Vector3 normal) {
  const engine::Vector3 up = engine::Vector3::up();
  const engine::Vector3 axis = engine::Vector3::Cross(up, normal);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float along = engine::Mathf::Clamp(engine::Vector3::Dot(up, normal.normalized()), -1.0f, 1.0f);
  // Parallel vectors have no cross product to turn about, so flat ground gets no turn.
  if (axis.magnitude() < 1e-5f) return engine::Quaternion::identity();
  return engine::Quaternion::AngleAxis(std::acos(along) * engine::Mathf::Rad2Deg, axis.normalized());
}
}  // namespace

void SimpleBlobShadow::Awake() { look = GetComponent<engine::Drawable>(); }

void SimpleBlobShadow::Update() {
  const engine::GameObject* bone = FollowBone.Get();
  engine::Drawable* disc = look.Get();
  if (!bone || !disc) return;
  const engine::Vector3 from = bone->transform().position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, engine::Vector3::down(), rayDist, GroundLayerMask, &hit,
                                engine::QueryTriggers::Ignore)) {
    disc->SetEnabled(false);
    return;
  }
  disc->SetEnabled(true);
  transform().SetPosition(hit.point + engine::Vector3::up() * Yoffset);
  // With size 1 and DistanceScale 2, a bone 3 above the ground gives 1 + 3 / 2 = 2.5.
  const float scale = BlobShadowSize + (from.y - hit.point.y) / DistanceScale;
  transform().SetLocalScale({scale, scale, scale});
  transform().SetRotation(followTerrainRotation ? UpOnto(hit.normal) : engine::Quaternion::identity());
}
