/*
 * Answers HTTP requests with a date header computed from a settable clock. SetTime pairs a UTC
 * moment with the engine's real time, Now adds the real time elapsed since, and Get queues an
 * answer with that date before passing the request to the scripted client.
 */
#include "support/time_server.h"

#include <array>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace testing_support {

std::string HttpDate(std::chrono::system_clock::time_point at) {
  using namespace std::chrono;
  constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Taking off whole days leaves the time since midnight UTC. floor rounds down before 1970 too,
  // so that remainder is never negative.
  const auto day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss time{floor<seconds>(at - day)};
  char text[64];
  // c_encoding gives Sunday as 0, matching kDays; months count from 1, so March is 3 and reads
  // kMonths[2].
  std::snprintf(text, sizeof text, "%s, %02u %s %04d %02lld:%02lld:%02lld GMT", kDays[weekday{day}.c_encoding()],
                static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()), static_cast<long long>(time.seconds().count()));
  return text;
}

void TimeServer::SetTime(std::string_view iso) {
  base_ = engine::ParseUtcDateTime(iso).value();
  baseAt_ = engine::Time::RealTime();
}

TimeServer::DateTime TimeServer::Now() const {
  using namespace std::chrono;
  return base_ + duration_cast<system_clock::duration>(duration<double>(engine::Time::RealTime() - baseAt_));
}

engine::HttpRequestId TimeServer::Get(std::string_view url, std::vector<std::string> headersWanted,
                                      engine::HttpTimeouts timeouts, engine::HttpCallback callback) {
  // The date is taken when the request is made, not when Poll delivers the answer.
  scripted_.QueueAnswer(online ? engine::ScriptedHttpClient::Answer(200, {{"date", HttpDate(Now())}})
                               : engine::ScriptedHttpClient::NoAnswer(engine::HttpOutcome::Failed));
  return scripted_.Get(url, std::move(headersWanted), timeouts, std::move(callback));
}

}  // namespace testing_support
