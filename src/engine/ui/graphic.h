#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/draw_list_2d.h"
#include "engine/ui/affine_2d.h"

namespace engine {

class TextShaper;
class RectTransform;

// What a graphic needs to add its quads: the map from its own space to screen pixels, its
// rectangle, the clip in force and the text shaper.
struct GraphicDrawContext {
  Affine2D toScreen;
  Rect rect;
  bool clipped = false;
  Rect clip;
  TextShaper* shaper = nullptr;
  DrawList2D* list = nullptr;

  // Adds a quad given in the graphic's own space (y up); the quad's image y runs downwards.
  void AddQuad(Rect local, DrawQuad2D quad) const;
  // Screen pixels per unit of the graphic's own space.
  float pixelScale() const;
};

// Something an interface element draws, with a colour and a raycast-target flag.
class Graphic : public Component {
 public:
  // Takes the pointer when it is under the graphic (disabled graphics never do).
  bool raycastTarget = true;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // The transparency alone.
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // A multiplier set by controls for their press and disabled looks; not part of color().
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // The colour drawn: colour times tint.
  Color drawnColor() const;

  RectTransform* rectTransform() const;
  virtual void Draw(const GraphicDrawContext& context) = 0;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
};

}  // namespace engine
