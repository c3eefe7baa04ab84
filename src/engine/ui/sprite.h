#pragma once

#include <string>

#include "engine/core/image.h"

namespace engine {

// A named picture for interface images. A border (pixels from each edge) marks the part kept
// unstretched when the image is drawn sliced.
struct Sprite {
  std::string name;
  ImageRef image;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  explicit operator bool() const { return image != nullptr; }
  bool operator==(const Sprite& o) const { return name == o.name && image == o.image; }
};

}  // namespace engine
