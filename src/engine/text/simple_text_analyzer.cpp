/*
 * Walks the paragraph one code point at a time and marks the first byte after each run of breaking
 * spaces: for "a  b", only byte 3.
 */
#include "engine/text/text_analyzer.h"

#include "engine/text/unicode_text.h"

namespace engine {

void SimpleTextAnalyzer::Analyze(std::string_view paragraph, ParagraphAnalysis& out) {
  out.rightToLeft = false;
  out.levels.assign(paragraph.size(), 0);
  out.breakBefore.assign(paragraph.size(), 0);
  bool afterSpace = false;
  for (size_t at = 0; at < paragraph.size();) {
    const size_t start = at;
    const bool space = IsBreakingSpace(DecodeUtf8(paragraph, at));
    if (afterSpace && !space) out.breakBefore[start] = 1;
    afterSpace = space;
  }
}

}  // namespace engine
