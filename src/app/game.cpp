#include "app/game.h"

#include <random>

#include "app/interface_pointer.h"
#include "app/sandbox_scene.h"
#include "content/fight_sandbox.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/render/dummy_renderer.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_settings_store.h"
#include "engine/store/settings.h"

namespace app {

std::unique_ptr<Game> Game::Start(const CommandLine& commandLine, std::string* error) {
  std::unique_ptr<Game> game(new Game());
  game->commandLine_ = commandLine;
  engine::Log::SetVerbose(commandLine.dev);
  game->world_ = std::make_unique<engine::World>();
  const uint64_t seed = commandLine.seed ? *commandLine.seed : std::random_device{}();
  game->world_->SetRandom(std::make_unique<engine::SeededRandom>(seed));
  if (!game->OpenDevices(error)) return nullptr;

  game->loop_ = std::make_unique<GameLoop>(*game->world_, *game->renderer_, *game->clock_);
  if (commandLine.wantsScreenshots())
    game->loop_->CaptureEvery(commandLine.screenshotEvery, commandLine.screenshotsDir);
  if (engine::SdlWindow* window = game->window_) {
    game->loop_->beforeFrame = [window](int64_t) { window->PollEvents(); };
    game->loop_->quitRequested = [window] { return window->closeRequested(); };
  }
  if (commandLine.sandbox == "fight") return game->OpenFightSandbox(error) ? std::move(game) : nullptr;
  // The interface is the sandbox's until the game's screens draw their own.
  game->loop_->buildInterface = DrawSandboxInterface;
  RegisterSandboxScene();
  if (!engine::SceneManager::LoadScene(kSandboxScene)) {
    if (error) *error = "the first scene cannot be built";
    return nullptr;
  }
  return game;
}

bool Game::OpenFightSandbox(std::string* error) {
  engine::World& world = *world_;
  engine::InstallSettings(world, std::make_unique<engine::MemorySettingsStore>());
  engine::BulletPhysicsWorld::Install(world);
  if (engine::SdlWindow* window = window_) {
    auto input = std::make_unique<engine::SdlInput>();
    engine::SdlInput* source = input.get();
    engine::InputSystem::Install(world, std::move(input));
    loop_->beforeFrame = [window, source](int64_t) {
      for (const SDL_Event& e : window->PollEvents()) source->HandleEvent(e);
    };
  } else {
    engine::InputSystem::Install(world, std::make_unique<engine::ScriptedInput>());
  }
  InstallInterface(world);
  loop_->buildInterface = DrawInterface;
  const auto problems = content::RegisterFightSandbox(BRAWLER_DATA_DIR);
  if (!problems.empty() || !engine::SceneManager::LoadScene(content::kFightSandboxScene)) {
    if (error) *error = problems.empty() ? "the fight sandbox cannot be built" : problems.front();
    return false;
  }
  return true;
}

Game::~Game() {
  // Objects go first, then the renderer while its context is alive, then the surface.
  loop_.reset();
  world_.reset();
  renderer_.reset();
  surface_.reset();
}

bool Game::OpenDevices(std::string* error) {
  if (commandLine_.headless) {
    clock_ = std::make_unique<SteppedFrameClock>();
    if (!commandLine_.wantsScreenshots()) {
      renderer_ = std::make_unique<engine::DummyRenderer>();
      return true;
    }
    surface_ = engine::EglOffscreenSurface::Open(error);
  } else {
    clock_ = std::make_unique<SteadyFrameClock>();
    auto window =
        engine::SdlWindow::Open("Brawler", engine::Screen::width(), engine::Screen::height(), error);
    window_ = window.get();
    surface_ = std::move(window);
  }
  if (!surface_) return false;
  renderer_ = engine::GlRenderer::Create(*surface_, error);
  return renderer_ != nullptr;
}

}  // namespace app
