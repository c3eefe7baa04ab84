#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;

// How long a request may take, in milliseconds; a request past either limit ends as TimedOut.
struct HttpTimeouts {
  int connectMs = 10000;
  int totalMs = 20000;
};

enum class HttpOutcome {
  Answered,         // the server sent a complete status line and headers (any status code)
  Failed,           // no answer: no network, refused, TLS or protocol error, bad address
  TimedOut,         // a timeout passed first
  HeadersTooLarge,  // the answer's headers passed the client's size limit
};

// What came back for one request. Only the headers the caller asked for are kept; the body never is.
struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Failed;
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // names as the caller wrote them
  std::string error;                                         // why there is no answer; empty when answered

  bool answered() const { return outcome == HttpOutcome::Answered; }
  // The value of a kept header, matched without regard to case; nullopt when the answer had none.
  std::optional<std::string> Header(std::string_view name) const;
};

// True when two header names are the same name, as HTTP compares them (ignoring ASCII case).
bool SameHeaderName(std::string_view a, std::string_view b);

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous HTTP(S) GET requests, advanced by Poll() from the game loop. Callbacks run only inside
// Poll(), on the thread that calls it, once per request that was not cancelled.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a GET of url keeping the named response headers; never calls back before the next Poll().
  // Ids are never 0 and never reused.
  virtual HttpRequestId Get(std::string_view url, std::vector<std::string> headersWanted,
                            HttpTimeouts timeouts, HttpCallback callback) = 0;
  // Moves requests along and runs the callbacks of those that finished.
  virtual void Poll() = 0;
  // Drops a request; its callback is never run. Unknown or finished ids are ignored.
  virtual void Cancel(HttpRequestId id) = 0;
  // Number of requests whose callback has not run yet.
  virtual int pending() const = 0;
};

// Makes client the world's HttpClient service and polls it at the start of every frame.
HttpClient& InstallHttpClient(World& world, std::unique_ptr<HttpClient> client);

}  // namespace engine
