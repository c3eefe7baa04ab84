#include "screens/overlay_game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "core/ads_test_support.h"
#include "core/flow/scene_loader.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/services/local_video_providers.h"

namespace screens_testing {
namespace {

std::string HttpDate(std::chrono::system_clock::time_point at) {
  using namespace std::chrono;
  constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss time{floor<seconds>(at - day)};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02u %s %04d %02lld:%02lld:%02lld GMT", kDays[weekday{day}.c_encoding()],
                static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()), static_cast<long long>(time.seconds().count()));
  return text;
}

}  // namespace

void TimeServer::SetTime(std::string_view iso) {
  base_ = engine::ParseUtcDateTime(iso).value();
  baseAt_ = engine::Clock::RealTime();
}

TimeServer::DateTime TimeServer::Now() const {
  using namespace std::chrono;
  return base_ + duration_cast<system_clock::duration>(duration<double>(engine::Clock::RealTime() - baseAt_));
}

engine::HttpRequestId TimeServer::Get(std::string_view url, std::vector<std::string> headersWanted,
                                      engine::HttpTimeouts timeouts, engine::HttpCallback callback) {
  scripted_.QueueAnswer(online ? engine::ScriptedHttpClient::Answer(200, {{"date", HttpDate(Now())}})
                               : engine::ScriptedHttpClient::NoAnswer(engine::HttpOutcome::Failed));
  return scripted_.Get(url, std::move(headersWanted), timeouts, std::move(callback));
}

OverlayGame::OverlayGame(std::string_view now) {
  auto client = std::make_unique<TimeServer>();
  server = client.get();
  server->SetTime(now);
  engine::InstallHttpClient(t.world(), std::move(client));
  engine::InstallVideoProviders(t.world(), std::make_unique<engine::LocalVideoProviders>(
                                               ads_test::SettingsFor({}),
                                               std::make_unique<engine::HeadlessVideoPresenter>(), 5));
}

void OverlayGame::StartInGarage() {
  Boot();
  ASSERT_TRUE(SceneLoader::instance);
  SceneLoader::instance->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  t.StepSeconds(0.5);
  ASSERT_TRUE(Loaded("Garage"));
}

void OverlayGame::Open(const std::string& scene) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive));
  t.Step(5);
}

std::string OverlayGame::Saved(std::string_view key) const {
  return const_cast<OverlayGame*>(this)->t.store().GetString(key);
}

double OverlayGame::SecondsUntilSaved(std::string_view key) const {
  const auto at = engine::ParseUtcDateTime(Saved(key));
  if (!at) return -1e9;
  return std::chrono::duration<double>(*at - server->Now()).count();
}

}  // namespace screens_testing
