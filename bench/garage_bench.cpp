#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/templates/catalogue_content.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/render/png_file.h"
#include "engine/render/render_frame.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_settings_store.h"
#include "engine/text/free_type_text_shaper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "garage/garage.h"
#include "offscreen_drawing.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Seconds of processor time this thread has used: frame costs that other programs on the machine
// do not inflate.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A world with the game's content registered and its catalogue made, as the start-up leaves it.
struct GarageWorld {
  engine::LogCapture quiet;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::UiSystem* ui = nullptr;

  GarageWorld() {
    world->SetService<engine::SettingsStore>(std::make_unique<engine::MemorySettingsStore>());
    engine::BulletPhysicsWorld::Install(*world);
    engine::InputSystem::Install(*world, std::make_unique<engine::ScriptedInput>());
    engine::Tweens::Install(*world);
    ui = &engine::UiSystem::Install(*world);
    content::RegisterAll(content::DataFolder());
    content::CreateInventory();
    GameConstants::selectedHero = "Mark";
    GameConstants::CurrentModelType = 1;
    GameConstants::CurrentAccessoryType = 1;  // the common cap, so the hero is drawn wearing one
    GameConstants::CurrentAccessoryNumber = 0;
  }
  // "Garage" over "BG", up to the end of its first frame.
  void Open() {
    engine::SceneManager::LoadScene("BG");
    engine::SceneManager::LoadScene("Garage", engine::LoadSceneMode::Additive);
    world->Frame(kFrame);
  }
};

// Both strips filled from the catalogue: the hero strip live, then the accessory strip after a
// tab change; a tap of a card and of an arrow every few frames keeps them scrolling.
void Play(Garage& garage, int64_t frame) {
  switch (frame % 40) {
    case 0:
      garage.OnClickAccessoryButton();
      break;
    case 10:
      garage.OnClickRightArrowButton();
      break;
    case 20:
      garage.OnClickCharacterButton();
      break;
    case 30:
      garage.OnClickRightArrowButton();
      break;
    default:
      break;
  }
}

// Time from loading the garage to the end of its first frame: the cards, the hero and both views built.
void BM_GarageBuild(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto garage = std::make_unique<GarageWorld>();
    state.ResumeTiming();
    garage->Open();
    state.PauseTiming();
    if (!Garage::instance) state.SkipWithError("the garage did not start");
    garage.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GarageBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

// Headless frames of the garage with both strips in use; the busiest frame's processor time is reported
// beside the mean.
void BM_GarageFrame(benchmark::State& state) {
  GarageWorld g;
  g.Open();
  Garage* garage = Garage::instance.Get();
  if (!garage) {
    state.SkipWithError("the garage did not start");
    return;
  }
  double busiest = 0;
  int64_t frame = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    Play(*garage, frame++);
    g.world->Frame(kFrame);
    busiest = std::max(busiest, ThreadSeconds() - start);
  }
  state.counters["busiest_cpu_ms"] = busiest * 1000;
  state.counters["heroCards"] = static_cast<double>(garage->heroButtonList.size());
  state.counters["accessoryCards"] = static_cast<double>(garage->accessoryButtons.size());
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// Writes both views of the garage, at 16:9 and 4:3, in English and in Japanese, to garage_*.png in the
// build tree; leaves the garage on the characters view at 1280 x 720 in English.
void WriteViews(GarageWorld& g, Garage& garage, engine::GlRenderer& renderer, engine::Translations& translations) {
  struct Shot {
    int width, height;
    const char* language;
  };
  for (const Shot& shot : {Shot{1280, 720, "English"}, Shot{960, 720, "English"}, Shot{1280, 720, "Japanese"},
                           Shot{960, 720, "Japanese"}}) {
    engine::Screen::SetSize(shot.width, shot.height);
    engine::Screen::SetResolution(shot.width, shot.height);
    translations.SetLanguage(shot.language);
    for (bool customise : {false, true}) {
      if (customise)
        garage.OnClickAccessoryButton();
      else
        garage.OnClickCharacterButton();
      for (int i = 0; i < 20; ++i) {  // drawn every frame, as the window does: the portraits take theirs
        g.world->Frame(kFrame);
        renderer.Draw(engine::CollectFrame(*g.world), g.ui->drawList());
      }
      engine::WritePng(renderer.Capture(), std::string(BRAWLER_BENCH_SHOTS_DIR) + "/garage_" +
                                               (customise ? "customise_" : "characters_") +
                                               std::to_string(shot.width) + "x" + std::to_string(shot.height) +
                                               "_" + shot.language + ".png");
    }
  }
  engine::Screen::SetSize(1280, 720);
  engine::Screen::SetResolution(1280, 720);
  translations.SetLanguage("English");
  garage.OnClickCharacterButton();
}

// The garage drawn offscreen at 1280 x 720, text shaped, the hero drawn into its view, after its
// views were written out (WriteViews).
void BM_GarageOffscreenFps(benchmark::State& state) {
  GarageWorld g;
  bench::OffscreenDrawing drawing;
  if (!drawing.Open(state)) return;
  engine::FreeTypeTextShaper shaper;
  g.ui->SetTextShaper(&shaper);
  auto& translations = g.world->SetService<engine::Translations>(std::make_unique<engine::Translations>());
  translations.LoadFolder((content::DataFolder() / "i18n").string());
  g.Open();
  Garage* garage = Garage::instance.Get();
  if (!garage) {
    state.SkipWithError("the garage did not start");
    return;
  }
  for (int i = 0; i < 30; ++i) g.world->Frame(kFrame);
  WriteViews(g, *garage, *drawing.renderer, translations);
  int64_t frame = 0;
  for (auto _ : state) {
    Play(*garage, frame++);
    g.world->Frame(kFrame);
    drawing.renderer->Draw(engine::CollectFrame(*g.world), g.ui->drawList());
    drawing.renderer->Present();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  drawing.renderer.reset();
}
BENCHMARK(BM_GarageOffscreenFps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
