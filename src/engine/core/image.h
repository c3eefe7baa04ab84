#pragma once

#include <algorithm>
#include <cstddef>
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
};

using ImageRef = std::shared_ptr<const Image>;

inline Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
  if (rgba.empty()) return;
  SetPixel(0, 0, fill);
  for (size_t i = 4; i < rgba.size(); i += 4) std::copy_n(rgba.begin(), 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

inline Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

inline void Image::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  p[0] = byte(c.r);
  p[1] = byte(c.g);
  p[2] = byte(c.b);
  p[3] = byte(c.a);
}

}  // namespace engine
