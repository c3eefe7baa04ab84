#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/image.h"
#include "engine/core/rect.h"

namespace engine {

// How much of a quad is drawn (image fill amount).
enum class QuadFill { Full, Horizontal, Vertical, Radial360 };

// One screen-space quad of the interface, in pixels with the origin at the top left, y down.
struct DrawQuad2D {
  Rect rect;
  Color color = Color::white();
  ImageRef image;              // nullptr draws a solid colour
  uint32_t renderTexture = 0;  // id of a camera's RenderTexture to show instead of image; 0 for none
  Rect uv{0, 0, 1, 1};         // part of the image, in 0..1 image coordinates (top left origin)
  Rect clip;                   // pixels outside are not drawn, when clipped is set
  bool clipped = false;
  QuadFill fill = QuadFill::Full;
  float fillAmount = 1;      // 0..1 of the quad drawn for the partial fills
  bool fillFromEnd = false;  // horizontal fill from the right, vertical from the top
  float rotationDeg = 0;     // about the rect's centre, clockwise on screen
};

// Everything the interface draws in one frame, back to front.
struct DrawList2D {
  std::vector<DrawQuad2D> quads;
  void Clear() { quads.clear(); }
  void Add(const DrawQuad2D& q) { quads.push_back(q); }
};

}  // namespace engine
