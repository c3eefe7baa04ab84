/*
 * Turns a UTF-8 string into placed glyphs: markup is parsed into plain text, the plain text is cut
 * at newlines, each piece is shaped, and one LineLayout gathers the lines of them all. The font
 * set, atlas and analyzer belong to the shaper, so a glyph picture made for one call is found
 * again by the next. SetLanguage stores only a region hint, which affects the layouts made after
 * it.
 */
#include "engine/text/free_type_text_shaper.h"

#include "engine/core/log.h"
#include "engine/text/icu_text_analyzer.h"
#include "engine/text/line_layout.h"
#include "engine/text/paragraph_shaper.h"
#include "engine/text/rich_text.h"

namespace engine {

FreeTypeTextShaper::FreeTypeTextShaper(std::string fontRoot, std::unique_ptr<TextAnalyzer> analyzer)
    : fonts_(std::make_unique<FontSet>(std::move(fontRoot))), analyzer_(std::move(analyzer)) {
  if (!analyzer_) analyzer_ = IcuTextAnalyzer::Create();
  if (!analyzer_) analyzer_ = std::make_unique<SimpleTextAnalyzer>();
}

FreeTypeTextShaper::~FreeTypeTextShaper() = default;

void FreeTypeTextShaper::SetLanguage(std::string_view code) {
  const auto is = [&](std::string_view prefix) { return code.starts_with(prefix); };
  // The longer Chinese prefixes are tested before plain "zh", which would match them too.
  if (is("ja"))
    region_ = CjkRegion::Japanese;
  else if (is("ko"))
    region_ = CjkRegion::Korean;
  else if (is("zh-TW") || is("zh_TW") || is("zh-Hant") || is("zh-HK"))
    region_ = CjkRegion::TraditionalChinese;
  else if (is("zh"))
    region_ = CjkRegion::SimplifiedChinese;
  else
    region_.reset();
}

TextLayout FreeTypeTextShaper::Layout(std::string_view utf8, const TextStyle& style) {
  if (fonts_->empty()) {
    if (!noFontReported_) Log::Error("text: no font could be opened; text is laid out without glyphs");
    noFontReported_ = true;
    TextLayout measured = metricsOnly_.Layout(utf8, style);
    measured.missingGlyphs = static_cast<int>(measured.glyphs.size());  // no font has any of them
    return measured;
  }
  const RichText text = RichText::Parse(utf8, style.sizePx, style.richText);
  LineLayout lines(style, text, atlas_);
  // The loop stops on reaching the end of the text, not on an empty rest, so "a\n" gives two
  // paragraphs and empty text gives one.
  for (size_t start = 0;;) {
    size_t end = text.plain.find('\n', start);
    if (end == std::string::npos) end = text.plain.size();
    // For "a\r\nb" the first paragraph is [0, 1) and the next starts at 3.
    const size_t contentEnd = end > start && text.plain[end - 1] == '\r' ? end - 1 : end;
    lines.AddParagraph(ShapeParagraph(text, start, contentEnd, *fonts_, region_, *analyzer_), start);
    if (end == text.plain.size()) break;
    start = end + 1;
  }
  return lines.Finish();
}

FontChoice FreeTypeTextShaper::FontFor(std::string_view utf8) {
  if (utf8.empty()) return {};
  size_t end = 0;
  DecodeUtf8(utf8, end);
  // Only the face is wanted, so the size has no bearing; markup is off so that '<' counts as a
  // character.
  const RichText text = RichText::Parse(utf8.substr(0, end), 16, false);
  const ShapedParagraph paragraph = ShapeParagraph(text, 0, text.plain.size(), *fonts_, region_, *analyzer_);
  return paragraph.runs.empty() ? FontChoice{} : paragraph.runs.front().face->choice();
}

}  // namespace engine
