#pragma once

#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph_shaper.h"
#include "engine/text/text_shaper.h"

namespace engine {

// Breaks shaped paragraphs into lines, orders each line's runs for display and places the glyphs.
class LineLayout {
 public:
  LineLayout(const TextStyle& style, const RichText& text, GlyphAtlas& atlas)
      : style_(style), text_(text), atlas_(atlas) {}

  // Adds the lines of a paragraph that starts at plain byte `start`.
  void AddParagraph(const ShapedParagraph& paragraph, size_t start);
  // Aligns the lines and hands over the result.
  TextLayout Finish();

 private:
  struct Line {
    LaidOutLine glyphs;
    float width = 0;
  };
  struct Fragment {
    size_t run = 0, unitBegin = 0, unitEnd = 0;
    int level = 0;
  };

  void PlaceLine(const ShapedParagraph& paragraph, size_t start, size_t unitBegin, size_t unitEnd);
  static std::vector<Fragment> VisualOrder(const ShapedParagraph& paragraph, size_t unitBegin,
                                           size_t unitEnd);
  void PlaceGlyph(const ShapedRun& run, const RunGlyph& glyph, size_t start, float pen, float baseline,
                  float lineTop, float lineHeight);

  const TextStyle& style_;
  const RichText& text_;
  GlyphAtlas& atlas_;
  TextLayout layout_;
  std::vector<Line> lines_;
  float top_ = 0;
};

}  // namespace engine
