#pragma once

#include <vector>

#include "engine/core/draw_list_2d.h"

namespace engine {

// One corner of an interface triangle: screen pixels (top-left origin), texture coordinates, colour.
struct InterfaceVertex {
  float x, y, u, v;
  Color color;
};

// Appends the triangles that draw a quad: its fill (full, horizontal, vertical or radial from the
// top, clockwise unless fillFromEnd) turned about the rect's centre. With flipV the texture is
// read bottom-up, as OpenGL stores rendered pictures.
void AppendQuadTriangles(const DrawQuad2D& quad, bool flipV, std::vector<InterfaceVertex>& out);

}  // namespace engine
