#pragma once

#include <memory>

#include "engine/text/text_analyzer.h"

namespace engine {

// Directions by the Unicode bidirectional algorithm (ICU's ubidi) and line breaks by the Unicode
// line-breaking rules (ICU's line break iterator, with dictionary breaking for Thai and other
// scripts written without spaces).
class IcuTextAnalyzer : public TextAnalyzer {
 public:
  // A ready analyzer, or nullptr, logged, when ICU cannot start (its data missing, say).
  static std::unique_ptr<IcuTextAnalyzer> Create();
  ~IcuTextAnalyzer() override;

  void Analyze(std::string_view paragraph, ParagraphAnalysis& out) override;

 private:
  struct Native;
  explicit IcuTextAnalyzer(std::unique_ptr<Native> native);

  std::unique_ptr<Native> native_;
  SimpleTextAnalyzer fallback_;
  bool failureReported_ = false;
};

}  // namespace engine
