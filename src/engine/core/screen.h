#pragma once

namespace engine {

// The drawing surface the game sees: its size in pixels and the resolution the game asked for.
// The window driver reports its size; headless runs keep the default 1280 x 720.
class Screen {
 public:
  static int width();
  static int height();
  // Called by the window driver (and tests) when the surface size changes.
  static void SetSize(int width, int height);
  // The game asks for a rendering resolution; the renderer scales its frame buffer to it.
  static void SetResolution(int width, int height);
  static int resolutionWidth();
  static int resolutionHeight();
  // Frames per second the loop aims at; 30 unless the game sets another.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Whether the screen may sleep while the game runs.
  static bool neverSleep();
  static void SetNeverSleep(bool never);
};

}  // namespace engine
