#pragma once

#include <string>

#include "engine/text/text_shaper.h"
#include "engine/ui/graphic.h"

namespace engine {

// Where a text block sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A run of text in an interface element, laid out by the text shaper. Sizes are canvas units.
class UiText : public Graphic {
 public:
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Breaks lines at the rectangle's width.
  bool wrap = true;
  // <size=N> and <b> tags are read, not shown.
  bool richText = true;
  float lineSpacing = 1.2f;
  // An outline drawn behind the glyphs when its alpha is above zero.
  Color outlineColor = Color::clear();
  float outlineWidth = 1.5f;

  const std::string& text() const { return text_; }
  void SetText(std::string utf8) { text_ = std::move(utf8); }
  // The layout of the last draw, in pixels: glyphs, lines and the glyphs no font had.
  const TextLayout& layout() const { return layout_; }

  void Draw(const GraphicDrawContext& context) override;

 private:
  TextStyle StyleFor(const GraphicDrawContext& context) const;

  std::string text_;
  // The last layout and what it was made from, reused while neither changes.
  TextLayout layout_;
  std::string laidText_;
  TextStyle laidStyle_;
  TextShaper* laidBy_ = nullptr;
};

}  // namespace engine
