#pragma once

// Whether the developer aids (the developer panel and the developer keys) are on. They need both a
// developer build (the BRAWLER_DEVELOPER build option) and the run-time switch, which the app sets
// from its --dev flag: on a desktop keyboard A, S, D and W are also play keys.
class DeveloperMode {
 public:
  // True when this build carries the developer aids.
  static constexpr bool compiledIn =
#ifdef BRAWLER_DEVELOPER
      true;
#else
      false;
#endif

  // True in a developer build whose run-time switch is on.
  static bool enabled() { return compiledIn && switchedOn_; }
  // Sets the run-time switch; it stays as set across worlds, like a command-line flag.
  static void SetEnabled(bool on) { switchedOn_ = on; }

 private:
  static inline bool switchedOn_ = false;
};
