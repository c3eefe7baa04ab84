#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// An interface picture: a sprite tinted by the colour, or a plain colour without one. Drawn whole,
// sliced (borders kept, middle stretched) or partly filled.
class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal fills start at the left (0) or right (1); vertical ones at the bottom (0) or top (1).
  int fillOrigin = 0;

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Takes a drawn picture by name (see Pictures).
  void SetPicture(std::string_view name);
  const std::string& pictureName() const { return sprite_.name; }
  // Part shown for Filled images, kept in [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void Draw(const GraphicDrawContext& context) override;

 private:
  void DrawSliced(const GraphicDrawContext& context, DrawQuad2D quad);

  Sprite sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
