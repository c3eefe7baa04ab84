#include "content/templates/blob_shadow_content.h"

#include "combat/pickups/simple_blob_shadow.h"
#include "combat/units/physics_layers.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {
constexpr float kAnchorHeight = 0.5f;
constexpr float kDiscEdge = 0.9f;
constexpr engine::Color kShade{0, 0, 0, 0.45f};
}  // namespace

void AddBlobShadow(engine::GameObject& unit) {
  engine::GameObject* anchor = engine::GameObject::Create("ShadowAnchor", &unit);
  anchor->transform().SetLocalPosition({0, kAnchorHeight, 0});
  engine::GameObject* disc = engine::GameObject::Create("BlobShadow", &unit);
  // The death flicker leaves the shadow alone: it goes with the body.
  disc->tag = "Unflicker";
  auto* mesh = disc->AddComponent<engine::MeshRenderer>();
  mesh->mesh = engine::PrimitiveKind::Cylinder;
  mesh->size = {kDiscEdge, 0.01f, kDiscEdge};
  mesh->SetMaterial(engine::Material::Create(kShade));
  auto* shadow = disc->AddComponent<SimpleBlobShadow>();
  shadow->FollowBone = anchor;
  shadow->GroundLayerMask = 1 << PhysicsLayers::kEnvironment;
  shadow->Yoffset = 0.015f;
  // Standing, the anchor is half a unit up: the disc shows at its own size.
  shadow->BlobShadowSize = 1 - kAnchorHeight / shadow->DistanceScale;
}

}  // namespace content
