#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

// HttpClient with answers set by the caller, for tests and runs without a network. Each request takes the
// oldest queued answer and gets it after that answer's number of polls; with none queued it fails as an
// offline device would. Only the headers the request asked for are handed on.
class ScriptedHttpClient final : public HttpClient {
 public:
  struct Request {
    HttpRequestId id = 0;
    std::string url;
    std::vector<std::string> headersWanted;
    HttpTimeouts timeouts;
  };

  // An answer with a status and headers.
  static HttpResponse Answer(int status, std::vector<std::pair<std::string, std::string>> headers = {});
  // No answer, for the given reason (Failed, TimedOut or HeadersTooLarge).
  static HttpResponse NoAnswer(HttpOutcome outcome, std::string error = "no network");

  // Queues the answer of a later request; it arrives at the polls-th Poll after the request (at least 1).
  void QueueAnswer(HttpResponse response, int polls = 1);

  HttpRequestId Get(std::string_view url, std::vector<std::string> headersWanted, HttpTimeouts timeouts,
                    HttpCallback callback) override;
  void Poll() override;
  void Cancel(HttpRequestId id) override;
  int pending() const override { return static_cast<int>(inFlight_.size() + delivering_.size()); }

  // Every request made, in order, including cancelled ones.
  const std::vector<Request>& requests() const { return requests_; }

 private:
  struct Scripted {
    HttpResponse response;
    int polls = 1;
  };
  struct InFlight {
    HttpRequestId id = 0;
    HttpResponse response;
    int pollsLeft = 1;
    HttpCallback callback;
  };

  std::deque<Scripted> queued_;
  std::vector<InFlight> inFlight_;
  std::vector<Request> requests_;
  std::vector<HttpRequestId> delivering_;
  HttpRequestId nextId_ = 1;
};

}  // namespace engine
