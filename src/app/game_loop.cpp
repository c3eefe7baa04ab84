/*
 * Runs the frames of a game: input callback, paced wait, world step, drawing, optional screenshot,
 * present, quit check. The world, renderer and clock are borrowed and must outlive the loop.
 * Statistics gather along the way and are completed when the run ends.
 */
#include "app/game_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/png_file.h"
#include "engine/render/render_frame.h"

namespace app {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

GameLoop::GameLoop(engine::World& world, engine::Renderer& renderer, FrameClock& clock)
    : world_(world), renderer_(renderer), clock_(clock) {}

void GameLoop::CaptureEvery(int every, std::string dir) {
  captureEvery_ = every;
  captureDir_ = std::move(dir);
  if (captureEvery_ > 0) {
    std::error_code ec;
    std::filesystem::create_directories(captureDir_, ec);
    if (ec) engine::Log::Error(engine::Str("screenshots: cannot make ", captureDir_, ": ", ec.message()));
  }
}

bool GameLoop::WriteScreenshot(int64_t frame) {
  char name[32];
  // Frame 30 becomes frame_000030.png. Even a 19-digit frame number takes 30 bytes with its
  // terminator, so the buffer of 32 holds it.
  std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
  const std::string path = (std::filesystem::path(captureDir_) / name).string();
  if (engine::WritePng(renderer_.Capture(), path)) return true;
  engine::Log::Error(engine::Str("screenshots: cannot write ", path));
  return false;
}

LoopStats GameLoop::Run(int64_t maxFrames) {
  LoopStats stats;
  const auto started = std::chrono::steady_clock::now();
  for (int64_t frame = 1; maxFrames < 0 || frame <= maxFrames; ++frame) {
    auto workStart = std::chrono::steady_clock::now();
    if (beforeFrame) beforeFrame(frame);
    // The work timer stops here and restarts after NextFrame, so time slept for pacing does not
    // count towards the busiest frame.
    double work = SecondsSince(workStart);
    const float dt = clock_.NextFrame(engine::Screen::targetFrameRate());  // may wait to pace frames
    workStart = std::chrono::steady_clock::now();
    world_.Frame(dt);
    const engine::RenderFrame scene = engine::CollectFrame(world_, renderer_.drawsAnything());
    interface_.Clear();
    if (buildInterface) buildInterface(interface_);
    renderer_.Draw(scene, interface_);
    work += SecondsSince(workStart);
    stats.busiestFrameSeconds = std::max(stats.busiestFrameSeconds, work);
    // With captureEvery_ at 30, frames 30, 60 and 90 are captured, after Draw and before Present;
    // a failed write is not counted.
    if (captureEvery_ > 0 && frame % captureEvery_ == 0 && WriteScreenshot(frame)) ++stats.screenshots;
    renderer_.Present();
    stats.frames = frame;
    // Asked after the frame, so a quit request still lets the current frame finish.
    if (quitRequested && quitRequested()) break;
  }
  stats.simulatedSeconds = world_.clock().gameTime;
  stats.realSeconds = SecondsSince(started);
  return stats;
}

}  // namespace app
