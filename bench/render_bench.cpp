/*
 * Measures whole frames of the sandbox scene: the world steps, the cameras' view is collected, the
 * interface is rebuilt, and both are drawn and presented. The scene must be registered before it
 * is loaded by name. Without a display the benchmark is skipped.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/render_frame.h"
#include "engine/scene/scene_manager.h"
#include "offscreen_drawing.h"

namespace {

// The sandbox with 100 figures and a HUD of a few hundred quads, drawn offscreen at 1280 x 720.
void BM_SandboxFrame(benchmark::State& state) {
  engine::World world;
  bench::OffscreenDrawing drawing;
  if (!drawing.Open(state)) return;
  engine::GlRenderer* renderer = drawing.renderer.get();
  content::RegisterAll(content::DataFolder());
  app::RegisterSandboxScene({100, 300});
  engine::SceneManager::LoadScene(app::kSandboxScene);
  engine::DrawList2D interface;
  int parts = 0;
  for (auto _ : state) {
    world.Frame(1.0f / 60.0f);
    const engine::RenderFrame frame = engine::CollectFrame(world);
    // The list is reused between frames; without clearing, quads would pile up and the count
    // reported below would cover more than the last frame.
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
  drawing.renderer.reset();
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
