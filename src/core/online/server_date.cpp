/*
 * Fetches a web server's "date" header and turns it into a checked instant. Request returns at
 * once with a shared record that the caller polls through done, and Read then judges the text.
 */
#include "core/online/server_date.h"

#include "core/flow/game_settings.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/net/http_date.h"

std::shared_ptr<ServerDate> ServerDate::Request() {
  auto answer = std::make_shared<ServerDate>();
  auto* http = engine::World::Current().Service<engine::HttpClient>();
  if (!http) {
    answer->done = true;
    return answer;
  }
  // The callback holds its own reference to the record, and sets done last so a poller that sees
  // it finds date filled in.
  http->Get(CurrentGameSettings().timeServerUrl, {"date"}, {}, [answer](const engine::HttpResponse& response) {
    answer->date = response.Header("date");
    answer->done = true;
  });
  return answer;
}

std::optional<std::chrono::system_clock::time_point> ServerDate::Read(std::string_view header) {
  using namespace std::chrono;
  const std::optional<system_clock::time_point> instant = engine::ParseHttpDate(header);
  if (!instant) return std::nullopt;
  // Both end years are accepted: 2000 and 2200 pass, 1999 and 2201 give nullopt.
  const year y = year_month_day{floor<days>(*instant)}.year();
  if (y < year{2000} || y > year{2200}) return std::nullopt;
  return instant;
}
