#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The reading direction and the line-break opportunities of one paragraph, per byte.
struct ParagraphAnalysis {
  bool rightToLeft = false;          // the paragraph's base direction
  std::vector<uint8_t> levels;       // bidi embedding level of each byte: odd levels read right to left
  std::vector<uint8_t> breakBefore;  // 1 where a line may start at this byte (never at byte 0)
};

// Finds directions and line breaks of UTF-8 paragraphs (text between line breaks).
class TextAnalyzer {
 public:
  virtual ~TextAnalyzer() = default;
  // Fills `out` for `paragraph`; bad bytes read as U+FFFD.
  virtual void Analyze(std::string_view paragraph, ParagraphAnalysis& out) = 0;
};

// Left to right throughout, lines start after spaces: the layout used without the Unicode data.
class SimpleTextAnalyzer : public TextAnalyzer {
 public:
  void Analyze(std::string_view paragraph, ParagraphAnalysis& out) override;
};

}  // namespace engine
