#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/dummy_text_shaper.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_analyzer.h"

namespace engine {

// Shapes with HarfBuzz and rasterises with FreeType over the system's Noto and DejaVu fonts, one
// fallback list per script; directions and line breaks come from the analyzer (ICU unless given one;
// left to right with breaks at spaces when ICU cannot start). Glyph pictures are cached in atlas
// pages. Without any font it lays out like the dummy and says so once in the log.
class FreeTypeTextShaper : public TextShaper {
 public:
  explicit FreeTypeTextShaper(std::string fontRoot = "/usr/share/fonts",
                              std::unique_ptr<TextAnalyzer> analyzer = nullptr);
  ~FreeTypeTextShaper() override;

  TextLayout Layout(std::string_view utf8, const TextStyle& style) override;
  void SetLanguage(std::string_view code) override;

  // The font the first character of utf8 is drawn with (alone, under the current language); empty
  // when there is no font.
  FontChoice FontFor(std::string_view utf8);
  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  std::unique_ptr<FontSet> fonts_;
  GlyphAtlas atlas_;
  std::unique_ptr<TextAnalyzer> analyzer_;
  std::optional<CjkRegion> region_;
  DummyTextShaper metricsOnly_;
  bool noFontReported_ = false;
};

}  // namespace engine
