#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/render/png_file.h"
#include "engine/render/render_frame.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/free_type_text_shaper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "offscreen_drawing.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"

namespace bench {

// A shipped level drawn offscreen at 1280 x 720 as the drawing benchmarks play it: real physics,
// scripted input, tweens, the interface with real text and the translations, the level loaded by name
// and run some frames of 1/60 s, then the level-start offer put away.
struct DrawnLevel {
  engine::World world;
  OffscreenDrawing drawing;
  engine::FreeTypeTextShaper shaper;
  engine::UiSystem* ui = nullptr;

  // Loads the level and runs `frames` frames; false, with the benchmark skipped, when there is no display.
  bool Open(benchmark::State& state, const std::string& scene, int frames) {
    if (!drawing.Open(state)) return false;
    engine::BulletPhysicsWorld::Install(world);
    engine::InputSystem::Install(world, std::make_unique<engine::ScriptedInput>());
    engine::Tweens::Install(world);
    ui = &engine::UiSystem::Install(world);
    ui->SetTextShaper(&shaper);
    auto& translations = world.SetService<engine::Translations>(std::make_unique<engine::Translations>());
    translations.LoadFolder((content::DataFolder() / "i18n").string());
    content::RegisterAll(content::DataFolder());
    engine::SceneManager::LoadScene(scene);
    for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60.0f);
    if (UIManager* hub = UIManager::instance.Get())
      if (InitialPowerUp* panel = hub->PowerUpUI()) panel->gameObject().SetActive(false);
    return true;
  }
  // Steps the world one frame, then draws and finishes that frame; returns what the cameras saw.
  engine::RenderFrame Frame() {
    world.Frame(1.0f / 60.0f);
    engine::RenderFrame frame = engine::CollectFrame(world);
    drawing.renderer->Draw(frame, ui->drawList());
    drawing.renderer->Present();
    return frame;
  }
  // Draws the world as it is into a PNG file under the build tree.
  void WriteShot(const std::string& file) {
    drawing.renderer->Draw(engine::CollectFrame(world), ui->drawList());
    engine::WritePng(drawing.renderer->Capture(), std::string(BRAWLER_BENCH_SHOTS_DIR) + "/" + file);
  }
  // The renderer goes while its surface is still open.
  ~DrawnLevel() { drawing.renderer.reset(); }
};

}  // namespace bench
