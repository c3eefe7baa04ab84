#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of visible text with one size and weight; source bytes map one to one onto its bytes.
struct StyledSpan {
  size_t start = 0, end = 0;  // bytes of RichText::plain
  size_t sourceStart = 0;     // byte of the original text where the span starts
  float sizePx = 0;
  bool bold = false;
};

// Text with its markup tags read and removed.
struct RichText {
  std::string plain;
  std::vector<StyledSpan> spans;  // cover `plain` in order, without gaps

  // Parses <size=N>, </size>, <b> and </b> when `markup` is on; other text, and other tags, stay as text.
  static RichText Parse(std::string_view source, float baseSizePx, bool markup);
  // The span holding plain byte `at` (the last span for the end of the text).
  const StyledSpan& SpanAt(size_t at) const;
  // The byte of the original text that plain byte `at` came from.
  uint32_t SourceOffset(size_t at) const;
};

}  // namespace engine
