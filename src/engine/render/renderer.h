#pragma once

#include "engine/core/draw_list_2d.h"
#include "engine/core/image.h"
#include "engine/render/render_frame.h"

namespace engine {

// Draws frames: the cameras' views of the 3D scene, then the interface over them in list order.
// The frame buffer has the size the game asked for (Screen::SetResolution); the interface's
// pixel coordinates are those of the screen (Screen::width/height) and are scaled to it.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(const RenderFrame& frame, const DrawList2D& interface) = 0;
  // Shows the drawn frame: scaled to the window and swapped; offscreen, waits until it is drawn.
  virtual void Present() = 0;
  // The last drawn frame, opaque RGBA rows top to bottom; an empty image when nothing is drawn.
  virtual Image Capture() = 0;
  // False for a renderer that draws nothing, so the frame's draw lists need not be built for it.
  virtual bool drawsAnything() const { return true; }
};

}  // namespace engine
