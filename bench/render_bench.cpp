#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/scene/scene_manager.h"

namespace {

// The sandbox with 100 figures and a HUD of a few hundred quads, drawn offscreen at 1280 x 720.
void BM_SandboxFrame(benchmark::State& state) {
  engine::World world;
  engine::Screen::SetSize(1280, 720);
  engine::Screen::SetResolution(1280, 720);
  std::string error;
  auto surface = engine::EglOffscreenSurface::Open(&error);
  auto renderer = surface ? engine::GlRenderer::Create(*surface, &error) : nullptr;
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  content::RegisterAll(content::DataFolder());
  app::RegisterSandboxScene({100, 300});
  engine::SceneManager::LoadScene(app::kSandboxScene);
  engine::DrawList2D interface;
  int parts = 0;
  for (auto _ : state) {
    world.Frame(1.0f / 60.0f);
    const engine::RenderFrame frame = engine::CollectFrame(world);
    interface.Clear();
    app::DrawSandboxInterface(interface);
    renderer->Draw(frame, interface);
    renderer->Present();
    parts = frame.views.back().partCount();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["parts"] = parts;
  state.counters["quads"] = static_cast<double>(interface.quads.size());
  renderer.reset();
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
