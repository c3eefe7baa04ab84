/*
 * Keeps the surface size, requested resolution, frame rate and sleep setting in one PerWorld
 * record behind static accessors. Surface size and requested resolution are independent: setting
 * one leaves the other unchanged.
 */
#include "engine/core/screen.h"

#include "engine/core/per_world.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1280, height = 720;
  int resolutionWidth = 1280, resolutionHeight = 720;
  int targetFrameRate = 30;
  bool neverSleep = false;
};
PerWorld<ScreenState> g_screen;
}  // namespace

int Screen::width() { return g_screen->width; }
int Screen::height() { return g_screen->height; }
// Sizes below 1 are stored as 1, so a ratio of width to height never divides by zero.
void Screen::SetSize(int w, int h) {
  g_screen->width = w > 0 ? w : 1;
  g_screen->height = h > 0 ? h : 1;
}
void Screen::SetResolution(int w, int h) {
  g_screen->resolutionWidth = w > 0 ? w : 1;
  g_screen->resolutionHeight = h > 0 ? h : 1;
}
int Screen::resolutionWidth() { return g_screen->resolutionWidth; }
int Screen::resolutionHeight() { return g_screen->resolutionHeight; }
int Screen::targetFrameRate() { return g_screen->targetFrameRate; }
// Zero or a negative rate restores 30.
void Screen::SetTargetFrameRate(int fps) { g_screen->targetFrameRate = fps > 0 ? fps : 30; }
bool Screen::neverSleep() { return g_screen->neverSleep; }
void Screen::SetNeverSleep(bool never) { g_screen->neverSleep = never; }

}  // namespace engine
