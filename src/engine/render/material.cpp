/*
 * Changes a material's colour and look by name; names it does not know leave the material as it
 * was.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

bool Material::SetColor(std::string_view property, Color c) {
  if (!HasProperty(property)) return false;
  color = c;
  return true;
}

Color Material::GetColor(std::string_view property) const {
  // An unknown property reads as clear, the same answer as a main colour that is itself clear.
  return HasProperty(property) ? color : Color::clear();
}

bool Material::SetShader(std::string_view shaderName) {
  if (shaderName == kLitShader) {
    look = MaterialLook::Lit;
  } else if (shaderName == kSelfLitShader) {
    look = MaterialLook::SelfLit;
  } else {
    Log::Error(Str("Material: unknown shader \"", shaderName, "\""));
    return false;
  }
  return true;
}

}  // namespace engine
