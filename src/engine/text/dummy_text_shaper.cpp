/*
 * Places text on a fixed grid computed from the style alone, so layouts have sizes, lines and
 * glyph positions without any font being loaded.
 */
#include "engine/text/dummy_text_shaper.h"

#include <algorithm>

#include "engine/text/unicode_text.h"

namespace engine {

TextLayout DummyTextShaper::Layout(std::string_view utf8, const TextStyle& style) {
  TextLayout layout;
  const float advance = style.sizePx * 0.5f, lineHeight = style.sizePx * style.lineSpacing;
  float pen = 0;
  layout.lineCount = 1;
  layout.lines.push_back({});
  for (size_t at = 0; at < utf8.size();) {
    const size_t cluster = at;
    const char32_t c = DecodeUtf8(utf8, at);
    if (c == U'\n') {
      pen = 0;
      ++layout.lineCount;
      // A line break adds no glyph, so the old line ends and the new one begins at the same index:
      // "ab\nc" gives the ranges 0 to 2 and 2 to 3.
      layout.lines.back().endGlyph = layout.glyphs.size();
      layout.lines.push_back({layout.glyphs.size(), layout.glyphs.size(), false});
      continue;
    }
    PlacedGlyph glyph;
    glyph.rect = {pen, (layout.lineCount - 1) * lineHeight, advance, lineHeight};
    glyph.glyphId = c;
    glyph.cluster = static_cast<uint32_t>(cluster);
    layout.glyphs.push_back(glyph);
    pen += advance;
    layout.size.x = std::max(layout.size.x, pen);
  }
  layout.lines.back().endGlyph = layout.glyphs.size();
  layout.size.y = layout.lineCount * lineHeight;
  return layout;
}

}  // namespace engine
