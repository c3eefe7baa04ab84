#include "screens/story/dialog_portrait.h"

#include "combat/units/physics_layers.h"
#include "engine/core/game_object.h"
#include "engine/render/figure_renderer.h"

DialogPortrait* DialogPortrait::Create(engine::GameObject& unit, engine::GameObject& stand, float yaw) {
  const auto* live = unit.GetComponentInChildren<engine::FigureRenderer>(true);
  // Checked before anything is created, so a unit without a figure leaves no empty object under
  // the stand.
  if (!live) return nullptr;
  engine::GameObject* look = engine::GameObject::Create(unit.name + "Portrait", &stand);
  look->layer = PhysicsLayers::kPortrait;
  look->transform().SetLocalPosition(engine::Vector3::zero());
  look->transform().SetLocalEulerAngles({0, yaw, 0});
  // Has to be added before CopyLook runs, which uses it without a null check.
  look->AddComponent<engine::FigureRenderer>();
  auto* portrait = look->AddComponent<DialogPortrait>();
  portrait->source = &unit;
  portrait->CopyLook(*live);
  return portrait;
}

void DialogPortrait::LateUpdate() {
  if (!source) return;
  if (const auto* live = source->GetComponentInChildren<engine::FigureRenderer>(true)) CopyLook(*live);
}

void DialogPortrait::CopyLook(const engine::FigureRenderer& live) {
  auto* figure = GetComponent<engine::FigureRenderer>();
  figure->costume = live.costume;
  figure->scale = 1;  // framed at a hero's size: a big boss's head stays in the picture
  figure->pose = live.pose;
  figure->poseTime = live.poseTime;
  figure->sharedMaterial = live.sharedMaterial;
}
