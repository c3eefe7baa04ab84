/*
 * Keeps the due moment in the settings store as text: Store writes and saves it, Stored parses it
 * back, and DueAt falls back to a moment counted from now without saving it.
 */
#include "screens/mystery_box/mystery_box_time.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"

std::optional<MysteryBoxTime::DateTime> MysteryBoxTime::Stored() {
  const engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(kKey)) return std::nullopt;
  const std::string text = store.GetString(kKey);
  const auto due = engine::ParseUtcDateTime(text);
  if (!due) engine::Log::Warning("mystery box: unreadable " + std::string(kKey) + " \"" + text + "\"; counted as absent");
  return due;
}

MysteryBoxTime::DateTime MysteryBoxTime::DueAt(DateTime now) {
  if (const auto due = Stored()) return *due;
  // Until a moment is stored, this result moves along with now: 14:00 when asked at 10:00, 14:01 a
  // minute later. A countdown therefore has to store it first.
  return engine::SaturatingAdd(now, std::chrono::hours(kTimeHour));
}

void MysteryBoxTime::Store(DateTime due) {
  engine::SettingsStore& store = engine::Settings();
  store.SetString(kKey, engine::FormatUtcDateTime(due));
  store.Save();
}
