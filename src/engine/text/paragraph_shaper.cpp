/*
 * Cuts a paragraph into runs that share a face, size and bidi level, shapes each run as a whole,
 * then groups its glyphs into the units that lines are broken between. Scripts are settled for all
 * characters first, because the choice of font depends on them. Offsets in the result count from
 * the paragraph's start, whereas style spans are looked up by offset in the whole plain text.
 */
#include "engine/text/paragraph_shaper.h"

#include <algorithm>

namespace engine {

namespace {

struct CharInfo {
  size_t byte = 0;  // in the paragraph
  char32_t c = 0;
  ScriptGroup group = ScriptGroup::Common;
};

std::vector<CharInfo> ReadChars(std::string_view paragraph) {
  std::vector<CharInfo> chars;
  for (size_t at = 0; at < paragraph.size();) {
    CharInfo info;
    info.byte = at;
    info.c = DecodeUtf8(paragraph, at);
    info.group = ScriptGroupOf(info.c);
    chars.push_back(info);
  }
  return chars;
}

// Characters of no script (spaces, digits, punctuation) are drawn with the font of the text before
// them, or after them at the start of the paragraph.
void InheritScripts(std::vector<CharInfo>& chars) {
  ScriptGroup last = ScriptGroup::Common;
  for (CharInfo& ch : chars) {
    if (ch.group == ScriptGroup::Common)
      ch.group = last;
    else
      last = ch.group;
  }
  // The first pass leaves only leading characters as Common, and this one gives them the script
  // that follows: Common, X, Common, Y becomes X, X, X, Y. Text with no script at all becomes
  // Latin.
  last = ScriptGroup::Latin;
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
    if (it->group == ScriptGroup::Common)
      it->group = last;
    else
      last = it->group;
  }
}

// Han characters alone do not tell the languages apart, so the first kana or Hangul decides for
// the whole paragraph, even against the hint.
CjkRegion RegionOf(const std::vector<CharInfo>& chars, std::optional<CjkRegion> hint) {
  for (const CharInfo& ch : chars) {
    if (IsKana(ch.c)) return CjkRegion::Japanese;
    if (IsHangul(ch.c)) return CjkRegion::Korean;
  }
  return hint.value_or(CjkRegion::SimplifiedChinese);
}

void ShapeRun(std::string_view paragraph, size_t start, size_t end, ShapedRun& run) {
  std::vector<ShapedGlyph> shaped;
  run.face->Shape(paragraph, start, end - start, run.rightToLeft, shaped);
  // Shape returns visual order, while runs keep logical order so that units and line breaks follow
  // the text.
  if (run.rightToLeft) std::reverse(shaped.begin(), shaped.end());
  // At 16 pixels with 1000 units per em, an advance of 500 becomes 8 pixels.
  const float scale = run.sizePx / run.face->unitsPerEm();
  for (const ShapedGlyph& g : shaped)
    run.glyphs.push_back({g.glyphId, g.cluster, g.advance * scale, g.xOffset * scale, g.yOffset * scale});
}

void AddUnits(std::string_view paragraph, const ParagraphAnalysis& analysis, size_t runIndex,
              const ShapedRun& run, std::vector<TextUnit>& units) {
  // Neighbouring glyphs with one cluster form one unit: clusters 0, 0, 2 give glyphs [0, 2) and
  // [2, 3). Only the break flag at the cluster's first byte is read, so a ligature is not split
  // even if a break is allowed inside it.
  for (size_t i = 0; i < run.glyphs.size();) {
    TextUnit unit;
    unit.run = runIndex;
    unit.glyphBegin = i;
    unit.byte = run.glyphs[i].cluster;
    while (i < run.glyphs.size() && run.glyphs[i].cluster == unit.byte)
      unit.advance += run.glyphs[i++].advance;
    unit.glyphEnd = i;
    size_t at = unit.byte;
    unit.firstChar = DecodeUtf8(paragraph, at);
    unit.space = IsBreakingSpace(unit.firstChar);
    unit.breakBefore = analysis.breakBefore[unit.byte] != 0;
    units.push_back(unit);
  }
}

}  // namespace

ShapedParagraph ShapeParagraph(const RichText& text, size_t start, size_t end, FontSet& fonts,
                               std::optional<CjkRegion> region, TextAnalyzer& analyzer) {
  ShapedParagraph result;
  const std::string_view paragraph = std::string_view(text.plain).substr(start, end - start);
  std::vector<CharInfo> chars = ReadChars(paragraph);
  InheritScripts(chars);
  ParagraphAnalysis analysis;
  analyzer.Analyze(paragraph, analysis);
  result.rightToLeft = analysis.rightToLeft;
  const CjkRegion cjk = RegionOf(chars, region);
  size_t runStart = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const StyledSpan& span = text.SpanAt(start + chars[i].byte);
    const int level = analysis.levels[chars[i].byte];
    const bool rtl = (level & 1) != 0;
    FontFace* face = nullptr;
    ShapedRun* current = result.runs.empty() ? nullptr : &result.runs.back();
    // The script is looked up afresh because InheritScripts has overwritten the Common groups.
    // Keeping such characters in the current face where possible avoids splitting a run at a space
    // or comma.
    const bool noScript = ScriptGroupOf(chars[i].c) == ScriptGroup::Common;
    if (noScript && current && current->face->HasChar(chars[i].c)) face = current->face;
    if (!face) face = fonts.FaceFor(chars[i].c, chars[i].group, cjk, span.bold);
    // Units are added only at the end, so without a font the paragraph comes back with none.
    if (!face) return result;
    if (!current || current->face != face || current->level != level || current->sizePx != span.sizePx) {
      // The finished run must be shaped before the push below, which may move the vector's
      // elements and leave current dangling.
      if (current) ShapeRun(paragraph, runStart, chars[i].byte, *current);
      runStart = chars[i].byte;
      result.runs.push_back({face, span.sizePx, rtl, level, {}});
    }
  }
  if (!result.runs.empty()) ShapeRun(paragraph, runStart, paragraph.size(), result.runs.back());
  for (size_t r = 0; r < result.runs.size(); ++r) AddUnits(paragraph, analysis, r, result.runs[r], result.units);
  return result;
}

}  // namespace engine
