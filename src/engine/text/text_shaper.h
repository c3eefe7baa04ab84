#pragma once

#include <string_view>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a run of text is laid out.
struct TextStyle {
  float sizePx = 24;
  float wrapWidth = 0;  // 0: no wrapping
  TextAlign align = TextAlign::Left;
  bool richText = true;      // <size=N>...</size> and <b>...</b> tags are read, not drawn
  float lineSpacing = 1.2f;  // line height as a multiple of the size
};

// One glyph placed in the layout's box, ready to draw as a textured quad.
struct PlacedGlyph {
  Rect rect;       // pixels relative to the layout's top left, y down
  ImageRef atlas;  // nullptr for glyphs with nothing to draw (spaces, metrics-only shaping)
  Rect uv;         // part of the atlas, 0..1
  uint32_t glyphId = 0;
  uint32_t cluster = 0;  // byte offset of the source character in the text
  bool rightToLeft = false;  // part of a run read right to left
};

// One line of a layout: which glyphs it holds and which way it reads.
struct LaidOutLine {
  size_t firstGlyph = 0, endGlyph = 0;  // range of TextLayout::glyphs, in visual order
  bool rightToLeft = false;             // the paragraph's base direction
};

// The result of laying out a text.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // in visual order, left to right per line
  Vector2 size;  // the box lines are aligned in (the wrap width, else the widest line), total height
  int lineCount = 0;
  std::vector<LaidOutLine> lines;
  int missingGlyphs = 0;  // characters no font has, drawn as the font's empty box
};

// Shapes and lays out UTF-8 text in any of the game's languages.
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  virtual TextLayout Layout(std::string_view utf8, const TextStyle& style) = 0;
  // Names the interface language (codes such as "ja", "ko", "zh-CN", "zh-TW") so Han characters
  // take that region's forms; kana and hangul in a line choose the Japanese and Korean forms anyway.
  virtual void SetLanguage(std::string_view /*code*/) {}
};

}  // namespace engine
