#include "core/online/server_date.h"

#include "core/flow/game_settings.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"

std::shared_ptr<ServerDate> ServerDate::Request() {
  auto answer = std::make_shared<ServerDate>();
  auto* http = engine::World::Current().Service<engine::HttpClient>();
  if (!http) {
    answer->done = true;
    return answer;
  }
  http->Get(CurrentGameSettings().timeServerUrl, {"date"}, {}, [answer](const engine::HttpResponse& response) {
    answer->date = response.Header("date");
    answer->done = true;
  });
  return answer;
}
