#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/rect.h"
#include "engine/text/font_set.h"

namespace engine {

// Where a rasterised glyph sits in the atlas and how it hangs from the pen position.
struct AtlasGlyph {
  ImageRef page;  // nullptr for glyphs with no pixels
  Rect uv;
  int width = 0, height = 0;
  int left = 0, top = 0;
};

// Glyph pictures packed into square atlas pages (white, coverage in alpha), cached by font, glyph
// and pixel size. A page's version goes up each time glyphs are added to it.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

  // The cached glyph, rasterised and packed on first use.
  const AtlasGlyph& Get(FontFace& face, uint32_t glyphId, int pixelSize);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  AtlasGlyph Pack(const GlyphBitmap& bitmap);
  void AddPage();

  int pageSize_;
  std::vector<std::shared_ptr<Image>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::map<std::tuple<int, uint32_t, int>, AtlasGlyph> glyphs_;
};

}  // namespace engine
