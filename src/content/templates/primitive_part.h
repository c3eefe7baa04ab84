#pragma once

#include "core/catalogue/catalogue_def.h"
#include "engine/core/color.h"
#include "engine/core/vector3.h"
#include "engine/render/material.h"
#include "engine/render/primitive_mesh.h"

namespace engine {
class GameObject;
}

namespace content {

// A child "Look" of parent that draws one primitive of the given size and colour, placed and turned
// (degrees) in the parent's space.
engine::GameObject* AddPrimitivePart(engine::GameObject& parent, engine::PrimitiveKind kind,
                                     engine::Vector3 size, engine::Color color, engine::Vector3 at = {},
                                     engine::Vector3 turn = {},
                                     engine::MaterialLook look = engine::MaterialLook::Lit);

// The unit mesh that draws a look's shape.
engine::PrimitiveKind PrimitiveKindOf(WeaponLook::Shape shape);

}  // namespace content
