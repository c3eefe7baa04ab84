/*
 * Adds a coloured primitive as a child of an object and maps a weapon look's shape to the engine's
 * mesh kind.
 */
#include "content/templates/primitive_part.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace content {

engine::GameObject* AddPrimitivePart(engine::GameObject& parent, engine::PrimitiveKind kind,
                                     engine::Vector3 size, engine::Color color, engine::Vector3 at,
                                     engine::Vector3 turn, engine::MaterialLook look) {
  // The part is created under its parent first, so the position and turn that follow are in the
  // parent's space.
  engine::GameObject* part = engine::GameObject::Create("Look", &parent);
  part->transform().SetLocalPosition(at);
  part->transform().SetLocalEulerAngles(turn);
  auto* mesh = part->AddComponent<engine::MeshRenderer>();
  mesh->mesh = kind;
  mesh->size = size;
  mesh->SetMaterial(engine::Material::Create(color, look));
  return part;
}

engine::PrimitiveKind PrimitiveKindOf(WeaponLook::Shape shape) {
  // There is no default label, so compilers that check enum switches can point out a newly added
  // shape. Until it gets a case, such a shape is drawn as a box.
  switch (shape) {
    case WeaponLook::Shape::Cylinder:
      return engine::PrimitiveKind::Cylinder;
    case WeaponLook::Shape::Sphere:
      return engine::PrimitiveKind::Sphere;
    case WeaponLook::Shape::Box:
      break;
  }
  return engine::PrimitiveKind::Box;
}

}  // namespace content
