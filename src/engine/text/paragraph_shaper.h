#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_analyzer.h"

namespace engine {

// A glyph of a shaped run, in pixels.
struct RunGlyph {
  uint32_t glyphId = 0;
  uint32_t cluster = 0;  // byte offset in the paragraph
  float advance = 0, xOffset = 0, yOffset = 0;
};

// Text of one font, size, weight and direction, shaped as a whole.
struct ShapedRun {
  FontFace* face = nullptr;
  float sizePx = 0;
  bool rightToLeft = false;
  int level = 0;                 // bidi embedding level: odd levels run right to left
  std::vector<RunGlyph> glyphs;  // in logical order
};

// A cluster of glyphs that stays together on a line: the smallest piece lines are broken between.
struct TextUnit {
  size_t run = 0;
  size_t glyphBegin = 0, glyphEnd = 0;  // in the run's glyphs
  uint32_t byte = 0;                    // in the paragraph
  char32_t firstChar = 0;
  float advance = 0;
  bool space = false;
  bool breakBefore = false;  // a line may start with this unit
};

// One paragraph (text between line breaks) itemised by script, font and direction, and shaped.
struct ShapedParagraph {
  std::vector<ShapedRun> runs;  // in logical order
  std::vector<TextUnit> units;  // in logical order
  bool rightToLeft = false;     // base direction
};

// Itemises and shapes plain bytes [start, end) of text, with directions and line breaks from
// `analyzer`; `region` is the language's CJK preference.
ShapedParagraph ShapeParagraph(const RichText& text, size_t start, size_t end, FontSet& fonts,
                               std::optional<CjkRegion> region, TextAnalyzer& analyzer);

}  // namespace engine
