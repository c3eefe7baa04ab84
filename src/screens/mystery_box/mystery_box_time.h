#pragma once

#include <chrono>
#include <optional>
#include <string>

// The saved moment the next free mystery box is due, shared by the mystery-box screen and its badge.
struct MysteryBoxTime {
  using DateTime = std::chrono::system_clock::time_point;
  static constexpr const char* kKey = "mysteryBoxAppearTime";
  // Hours between giving a box and the next one being due.
  static constexpr int kTimeHour = 4;

  // The saved due moment; nullopt when absent or unreadable (logged).
  static std::optional<DateTime> Stored();
  // The due moment to use at now: the saved one, else now + kTimeHour.
  static DateTime DueAt(DateTime now);
  // Saves a due moment (ISO 8601 UTC) at once.
  static void Store(DateTime due);
};
