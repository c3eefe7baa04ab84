/*
 * Breaks each shaped paragraph greedily into lines, places every line from x = 0, and aligns them
 * all at the end. AddParagraph chooses where lines end and PlaceLine orders and positions their
 * glyphs, while top_ carries the height used so far from one paragraph to the next. Alignment
 * waits for Finish because without a wrap width the box is as wide as the widest line. Finish
 * moves the result out, so it must be called once, after the last paragraph. The style, text and
 * atlas are held by reference and must outlive the layout.
 */
#include "engine/text/line_layout.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far above the baseline a line's tallest text reaches, as a share of its size.
constexpr float kAscent = 0.8f;

// The last unit has no break after it, since the paragraph's end closes the line anyway.
bool BreakAfter(const ShapedParagraph& p, size_t i) {
  return i + 1 < p.units.size() && p.units[i + 1].breakBefore;
}

}  // namespace

void LineLayout::AddParagraph(const ShapedParagraph& paragraph, size_t start) {
  const auto& units = paragraph.units;
  const float wrap = style_.wrapWidth;
  size_t lineStart = 0;
  float width = 0;
  size_t lastBreak = SIZE_MAX;
  for (size_t i = 0; i < units.size(); ++i) {
    // Spaces may hang past the edge without forcing a break. Requiring i > lineStart leaves at
    // least one unit on a line, so a unit wider than the wrap width cannot stall the loop.
    if (wrap > 0 && !units[i].space && i > lineStart && width + units[i].advance > wrap) {
      // With wrap 50 and units 10 wide, "abc defg" overflows at 'e'; the last break was after the
      // space, so the line ends before 'd'. With no break seen, the line is cut right before the
      // unit that overflows.
      size_t end = lastBreak != SIZE_MAX ? lastBreak + 1 : i;
      PlaceLine(paragraph, start, lineStart, end);
      lineStart = end;
      while (lineStart < units.size() && units[lineStart].space) ++lineStart;
      width = 0;
      lastBreak = SIZE_MAX;
      // The loop's increment brings i back to lineStart, so units after the break are measured
      // again for the new line.
      i = lineStart - 1;
      continue;
    }
    width += units[i].advance;
    if (BreakAfter(paragraph, i)) lastBreak = i;
  }
  // An empty paragraph still gets a line, which keeps blank lines visible.
  if (lineStart < units.size() || units.empty()) PlaceLine(paragraph, start, lineStart, units.size());
}

// Splits the line into fragments, each the part of one run that falls on it. Only whole fragments
// are reordered here; PlaceLine handles the glyph order inside them.
std::vector<LineLayout::Fragment> LineLayout::VisualOrder(const ShapedParagraph& paragraph, size_t unitBegin,
                                                          size_t unitEnd) {
  std::vector<Fragment> fragments;
  for (size_t u = unitBegin; u < unitEnd; ++u) {
    const size_t run = paragraph.units[u].run;
    if (fragments.empty() || fragments.back().run != run)
      fragments.push_back({run, u, u + 1, paragraph.runs[run].level});
    else
      fragments.back().unitEnd = u + 1;
  }
  // Reordered by their levels, as the bidirectional algorithm's rule L2 says.
  std::vector<UBiDiLevel> levels;
  for (const Fragment& f : fragments) levels.push_back(static_cast<UBiDiLevel>(f.level));
  std::vector<int32_t> visual(fragments.size());
  // Fills visual with logical indices from left to right: levels 0, 1, 2, 0 give 0, 2, 1, 3.
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), visual.data());
  std::vector<Fragment> ordered;
  for (int32_t logical : visual) ordered.push_back(fragments[static_cast<size_t>(logical)]);
  return ordered;
}

void LineLayout::PlaceLine(const ShapedParagraph& paragraph, size_t start, size_t unitBegin, size_t unitEnd) {
  while (unitEnd > unitBegin && paragraph.units[unitEnd - 1].space) --unitEnd;
  // A line with nothing left after trimming takes its height from the style at the paragraph's
  // start.
  float size = unitBegin < unitEnd ? 0 : text_.SpanAt(start).sizePx;
  for (size_t u = unitBegin; u < unitEnd; ++u)
    size = std::max(size, paragraph.runs[paragraph.units[u].run].sizePx);
  const float lineHeight = size * style_.lineSpacing;
  // The extra spacing is split evenly above and below: size 20 with spacing 1.5 gives a height of
  // 30 and a baseline 5 + 16 = 21 below top_.
  const float baseline = top_ + (lineHeight - size) * 0.5f + size * kAscent;
  Line line{{layout_.glyphs.size(), 0, paragraph.rightToLeft}, 0};
  float pen = 0;
  for (const Fragment& f : VisualOrder(paragraph, unitBegin, unitEnd)) {
    const ShapedRun& run = paragraph.runs[f.run];
    const size_t first = paragraph.units[f.unitBegin].glyphBegin,
                 last = paragraph.units[f.unitEnd - 1].glyphEnd;
    // Run glyphs are in logical order, so a right to left run is walked from its last glyph to put
    // them on screen from left to right.
    for (size_t k = 0; k < last - first; ++k) {
      const RunGlyph& glyph = run.glyphs[run.rightToLeft ? last - 1 - k : first + k];
      PlaceGlyph(run, glyph, start, pen, baseline, top_, lineHeight);
      pen += glyph.advance;
    }
  }
  line.glyphs.endGlyph = layout_.glyphs.size();
  line.width = pen;
  lines_.push_back(line);
  top_ += lineHeight;
}

void LineLayout::PlaceGlyph(const ShapedRun& run, const RunGlyph& glyph, size_t start, float pen,
                            float baseline, float lineTop, float lineHeight) {
  PlacedGlyph placed;
  placed.glyphId = glyph.glyphId;
  placed.cluster = text_.SourceOffset(start + glyph.cluster);
  placed.rightToLeft = run.rightToLeft;
  // Glyph 0 is the font's own "missing glyph" entry.
  if (glyph.glyphId == 0) ++layout_.missingGlyphs;
  placed.rect = {pen, lineTop, glyph.advance, lineHeight};
  // Pictures are made at whole pixel sizes, so 15.6 and 16 share one, while advances keep the
  // exact size.
  const AtlasGlyph& picture = atlas_.Get(*run.face, glyph.glyphId, static_cast<int>(std::lround(run.sizePx)));
  // A glyph without a picture, such as a space, keeps the box of its advance and the line height
  // set above.
  if (picture.page) {
    placed.atlas = picture.page;
    placed.uv = picture.uv;
    placed.rect = {pen + glyph.xOffset + static_cast<float>(picture.left),
                   baseline - glyph.yOffset - static_cast<float>(picture.top),
                   static_cast<float>(picture.width), static_cast<float>(picture.height)};
  }
  layout_.glyphs.push_back(placed);
}

TextLayout LineLayout::Finish() {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  const float box = style_.wrapWidth > 0 ? style_.wrapWidth : widest;
  for (const Line& line : lines_) {
    const float shift = style_.align == TextAlign::Center  ? (box - line.width) * 0.5f
                        : style_.align == TextAlign::Right ? box - line.width
                                                           : 0.0f;
    for (size_t g = line.glyphs.firstGlyph; g < line.glyphs.endGlyph; ++g) layout_.glyphs[g].rect.x += shift;
    layout_.lines.push_back(line.glyphs);
  }
  layout_.size = {box, top_};
  layout_.lineCount = static_cast<int>(lines_.size());
  return std::move(layout_);
}

}  // namespace engine
