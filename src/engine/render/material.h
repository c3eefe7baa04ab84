#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// How a surface is shaded: diffuse under the scene light, or diffuse plus its own colour (blink).
enum class MaterialLook { Lit, SelfLit };

// A surface's colour and look. Renderers share materials; Drawable::material() makes a private copy.
class Material {
 public:
  static constexpr std::string_view kLitShader = "Lit";
  static constexpr std::string_view kSelfLitShader = "SelfLit";

  Material() = default;
  explicit Material(Color c, MaterialLook l = MaterialLook::Lit) : color(c), look(l) {}
  static std::shared_ptr<Material> Create(Color c, MaterialLook l = MaterialLook::Lit) {
    return std::make_shared<Material>(c, l);
  }

  Color color = Color::white();  // alpha below 1 draws blended, after the opaque surfaces
  MaterialLook look = MaterialLook::Lit;

  // Colour properties by name: "_Color" is the main colour; false (and no change) for other names.
  bool SetColor(std::string_view property, Color c);
  bool HasProperty(std::string_view property) const { return property == "_Color"; }
  Color GetColor(std::string_view property) const;
  // Swaps the look by shader name ("Lit" or "SelfLit"); an unknown name logs an error and keeps the look.
  bool SetShader(std::string_view shaderName);
  std::string_view shaderName() const { return look == MaterialLook::Lit ? kLitShader : kSelfLitShader; }
};

}  // namespace engine
