#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A picture in memory: 8-bit RGBA pixels, rows top to bottom. Drawn pictures, glyph atlases and
// screenshots are images. `version` changes whenever the pixels change, so drawers can re-upload.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  uint64_t version = 1;

  Image() = default;
  Image(int w, int h, Color fill = Color::clear());
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Sets count pixels of row y from x on, those inside the image, to one colour.
  void SetPixels(int x, int y, int count, Color c);
};

using ImageRef = std::shared_ptr<const Image>;

inline Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
  if (rgba.empty()) return;
  for (int y = 0; y < h; ++y) SetPixels(0, y, w, fill);
}

inline Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

inline void Image::SetPixel(int x, int y, Color c) { SetPixels(x, y, 1, c); }

inline void Image::SetPixels(int x, int y, int count, Color c) {
  const int from = std::max(x, 0), to = std::min(x + count, width);
  if (y < 0 || y >= height || from >= to) return;
  auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  const uint8_t bytes[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + from) * 4];
  for (int i = from; i < to; ++i, p += 4) std::copy_n(bytes, 4, p);
}

}  // namespace engine
