/*
 * Keeps one picture per font, glyph and pixel size, rendering it on first request and packing it
 * into the newest page. Pictures fill a shelf from left to right, shelves stack downwards, and a
 * new page starts when the next shelf does not fit; earlier pages are not filled further.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {
constexpr int kPadding = 1;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, uint32_t glyphId, int pixelSize) {
  auto key = std::make_tuple(face.id(), glyphId, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  GlyphBitmap bitmap;
  AtlasGlyph glyph;
  // A glyph that fails to render is stored empty, so it is not tried again.
  if (face.Render(glyphId, pixelSize, bitmap)) glyph = Pack(bitmap);
  return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::AddPage() {
  auto page = std::make_shared<Image>();
  page->width = pageSize_;
  page->height = pageSize_;
  page->rgba.assign(static_cast<size_t>(pageSize_) * pageSize_ * 4, 255);
  for (size_t i = 3; i < page->rgba.size(); i += 4) page->rgba[i] = 0;
  pages_.push_back(std::move(page));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  AtlasGlyph glyph;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  const int w = bitmap.width + kPadding, h = bitmap.height + kPadding;
  // The measurements are still returned here, but page stays null, which callers must check.
  if (bitmap.width == 0 || bitmap.height == 0 || w > pageSize_ || h > pageSize_) return glyph;
  if (pages_.empty()) AddPage();
  // With 1024 pixel pages, a 9 pixel wide glyph at shelfX_ 1020 needs 1020 + 10, so it opens a new
  // shelf below the tallest glyph of this one.
  if (shelfX_ + w > pageSize_) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  // AddPage also resets the shelf position, so the copy below starts at the new page's corner.
  if (shelfY_ + h > pageSize_) AddPage();
  Image& page = *pages_.back();
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      page.rgba[(static_cast<size_t>(shelfY_ + y) * pageSize_ + shelfX_ + x) * 4 + 3] =
          bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x];
  ++page.version;
  const float size = static_cast<float>(pageSize_);
  glyph.page = pages_.back();
  glyph.uv = {shelfX_ / size, shelfY_ / size, bitmap.width / size, bitmap.height / size};
  shelfX_ += w;
  if (h > shelfHeight_) shelfHeight_ = h;
  return glyph;
}

}  // namespace engine
