/*
 * Builds one run and ties its parts together. Start goes in dependency order: the world and its
 * random source, then the devices, the services, the loop's callbacks, the content and sandbox
 * scenes, and last the first scene. The callbacks hold raw pointers to the window and its input,
 * so the destructor takes the loop down before the things it points at. A failed device or first
 * scene returns nullptr, and the half-built game is torn down by the same destructor.
 */
#include "app/game.h"

#include <random>

#include "content/sandbox/sandbox_scene.h"
#include "content/content.h"
#include "content/sandbox/fight_sandbox.h"
#include "core/developer/developer_mode.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/dummy_renderer.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/gl_surface.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {
// The boot scene, or the sandbox the command line names ("draw" or "fight").
std::string FirstScene(const CommandLine& commandLine) {
  if (commandLine.sandbox == "draw") return kSandboxScene;
  if (commandLine.sandbox == "fight") return content::kFightSandboxScene;
  return content::kBootScene;
}
}  // namespace

std::unique_ptr<Game> Game::Start(const CommandLine& commandLine, std::string* error) {
  std::unique_ptr<Game> game(new Game());
  game->commandLine_ = commandLine;
  engine::Log::SetVerbose(commandLine.dev);
  game->world_ = std::make_unique<engine::World>();
  const uint64_t seed = commandLine.seed ? *commandLine.seed : std::random_device{}();
  game->world_->SetRandom(std::make_unique<engine::SeededRandom>(seed));
  if (!game->OpenDevices(error)) return nullptr;
  // Must follow OpenDevices: window_ is what tells the services whether to install the real
  // devices or the headless ones.
  game->services_.Install(*game->world_, commandLine, game->window_ != nullptr);
  game->WireLoop();
  DeveloperMode::SetEnabled(commandLine.dev);
  // Content problems are logged and the start goes on; what stops it here is a first scene that
  // cannot be built.
  for (const std::string& problem : content::RegisterAll(content::DataFolder())) engine::Log::Error(problem);
  RegisterSandboxScene();
  content::RegisterFightSandbox();
  const std::string first = FirstScene(commandLine);
  if (!engine::SceneManager::LoadScene(first)) {
    if (error) *error = "the first scene '" + first + "' cannot be built";
    return nullptr;
  }
  return game;
}

void Game::WireLoop() {
  // The loop keeps references to these three, so OpenDevices must have made the renderer and the
  // clock by now.
  loop_ = std::make_unique<GameLoop>(*world_, *renderer_, *clock_);
  if (commandLine_.wantsScreenshots()) loop_->CaptureEvery(commandLine_.screenshotEvery, commandLine_.screenshotsDir);
  if (engine::SdlWindow* window = window_) {
    engine::SdlInput* input = services_.sdlInput;
    loop_->beforeFrame = [window, input](int64_t) {
      window->PollEvents([input](const SDL_Event& event) {
        if (input) input->HandleEvent(event);
      });
    };
  }
  // The window's close button, or the game itself (the garage's quit dialog), ends the loop.
  engine::SdlWindow* window = window_;
  loop_->quitRequested = [window] {
    return (window && window->closeRequested()) || engine::Application::quitRequested();
  };
  // Pointer changes reach the interface right after input is read, before any Update.
  world_->AddHook(engine::FramePhase::BeforeUpdate, [] {
    if (engine::UiSystem* ui = engine::UiSystem::Current())
      for (const auto& event : engine::Input::pointerEvents()) ui->HandlePointer(event);
  });
  loop_->buildInterface = [](engine::DrawList2D& list) {
    DrawSandboxInterface(list);
    if (engine::UiSystem* ui = engine::UiSystem::Current())
      list.quads.insert(list.quads.end(), ui->drawList().quads.begin(), ui->drawList().quads.end());
  };
}

Game::~Game() {
  // Objects go first, then the renderer while its context is alive, then the surface.
  loop_.reset();
  // The text shaper in services_ is still alive here, which matters because the world's interface
  // holds it by raw pointer.
  world_.reset();
  renderer_.reset();
  surface_.reset();
}

bool Game::OpenDevices(std::string* error) {
  if (commandLine_.headless) {
    clock_ = std::make_unique<SteppedFrameClock>();
    // Returns early because this run has no surface, and the check below would take that for a
    // failure.
    if (!commandLine_.wantsScreenshots()) {
      renderer_ = std::make_unique<engine::DummyRenderer>();
      return true;
    }
    surface_ = engine::EglOffscreenSurface::Open(error);
  } else {
    clock_ = std::make_unique<SteadyFrameClock>();
    auto window =
        engine::SdlWindow::Open("Brawler", engine::Screen::width(), engine::Screen::height(), error);
    // The raw pointer is taken before the move; from then on surface_ owns the window and window_
    // only observes it. If opening failed, both are null and the check below ends the start.
    window_ = window.get();
    surface_ = std::move(window);
  }
  if (!surface_) return false;
  renderer_ = engine::GlRenderer::Create(*surface_, error);
  return renderer_ != nullptr;
}

}  // namespace app
