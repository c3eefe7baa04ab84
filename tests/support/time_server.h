#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/scripted_http_client.h"

namespace testing_support {

// The "date" header a web server sends for the instant, as in "Tue, 10 Mar 2026 10:00:00 GMT".
std::string HttpDate(std::chrono::system_clock::time_point at);

// The time server the menus ask: every request is answered one poll later with the server's clock,
// which runs on with the world's real time, or fails as an offline device's would.
class TimeServer final : public engine::HttpClient {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // Sets the server's clock to an ISO 8601 UTC moment.
  void SetTime(std::string_view iso);
  DateTime Now() const;
  bool online = true;
  int requests() const { return static_cast<int>(scripted_.requests().size()); }

  engine::HttpRequestId Get(std::string_view url, std::vector<std::string> headersWanted, engine::HttpTimeouts timeouts,
                            engine::HttpCallback callback) override;
  void Poll() override { scripted_.Poll(); }
  void Cancel(engine::HttpRequestId id) override { scripted_.Cancel(id); }
  int pending() const override { return scripted_.pending(); }

 private:
  engine::ScriptedHttpClient scripted_;
  DateTime base_{};
  double baseAt_ = 0;
};

}  // namespace testing_support
