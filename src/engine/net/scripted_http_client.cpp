#include "engine/net/scripted_http_client.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the headers that were asked for, named as the request named them.
void KeepWanted(HttpResponse& response, const std::vector<std::string>& wanted) {
  std::vector<std::pair<std::string, std::string>> kept;
  for (const std::string& name : wanted)
    if (std::optional<std::string> value = response.Header(name)) kept.emplace_back(name, std::move(*value));
  response.headers = std::move(kept);
}

}  // namespace

HttpResponse ScriptedHttpClient::Answer(int status,
                                        std::vector<std::pair<std::string, std::string>> headers) {
  HttpResponse response;
  response.outcome = HttpOutcome::Answered;
  response.status = status;
  response.headers = std::move(headers);
  return response;
}

HttpResponse ScriptedHttpClient::NoAnswer(HttpOutcome outcome, std::string error) {
  HttpResponse response;
  response.outcome = outcome;
  response.error = std::move(error);
  return response;
}

void ScriptedHttpClient::QueueAnswer(HttpResponse response, int polls) {
  queued_.push_back({std::move(response), std::max(1, polls)});
}

HttpRequestId ScriptedHttpClient::Get(std::string_view url, std::vector<std::string> headersWanted,
                                      HttpTimeouts timeouts, HttpCallback callback) {
  const HttpRequestId id = nextId_++;
  Scripted next{NoAnswer(HttpOutcome::Failed), 1};
  if (!queued_.empty()) {
    next = std::move(queued_.front());
    queued_.pop_front();
  }
  if (next.response.answered()) KeepWanted(next.response, headersWanted);
  requests_.push_back({id, std::string(url), std::move(headersWanted), timeouts});
  inFlight_.push_back({id, std::move(next.response), next.polls, std::move(callback)});
  return id;
}

void ScriptedHttpClient::Poll() {
  std::vector<InFlight> due;
  for (auto it = inFlight_.begin(); it != inFlight_.end();) {
    if (--it->pollsLeft > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    it = inFlight_.erase(it);
  }
  for (const InFlight& request : due) delivering_.push_back(request.id);
  for (const InFlight& request : due) {
    // A callback may cancel a request of the same batch.
    if (std::ranges::find(delivering_, request.id) == delivering_.end()) continue;
    std::erase(delivering_, request.id);
    request.callback(request.response);
  }
}

void ScriptedHttpClient::Cancel(HttpRequestId id) {
  std::erase_if(inFlight_, [id](const InFlight& request) { return request.id == id; });
  std::erase(delivering_, id);
}

}  // namespace engine
