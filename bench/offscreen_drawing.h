#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/gl_renderer.h"

namespace bench {

// Offscreen drawing at 1280 x 720 for a benchmark; the surface must outlive the renderer.
struct OffscreenDrawing {
  std::unique_ptr<engine::EglOffscreenSurface> surface;
  std::unique_ptr<engine::GlRenderer> renderer;

  // Opens both; false, with the benchmark skipped and the reason given, when there is no display.
  bool Open(benchmark::State& state) {
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetResolution(1280, 720);
    std::string error;
    surface = engine::EglOffscreenSurface::Open(&error);
    renderer = surface ? engine::GlRenderer::Create(*surface, &error) : nullptr;
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer != nullptr;
  }
};

}  // namespace bench
