#pragma once

#include "engine/text/text_shaper.h"

namespace engine {

// Metrics only, for headless runs: every code point is one glyph of half the size's width, lines
// end at line breaks only, and nothing is drawn.
class DummyTextShaper : public TextShaper {
 public:
  TextLayout Layout(std::string_view utf8, const TextStyle& style) override;
};

}  // namespace engine
