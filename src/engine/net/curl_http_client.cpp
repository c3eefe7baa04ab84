/*
 * Runs HTTP GET requests without blocking on one curl multi handle and reports the status and the
 * wanted headers, not the body. Get files a CurlTransfer in active_; Poll drives curl, moves ended
 * transfers through Settle into finished_, swaps that list into delivering_ and runs the
 * callbacks. A request that cannot start takes the same way out, so callbacks run from Poll and
 * not from within Get. The OnHeader and OnBody callbacks fill the transfer and end it early.
 */
#include "engine/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace engine {

// One request in flight: its easy handle and what its callbacks have gathered so far.
struct CurlTransfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  HttpCallback callback;
  // Response headers are stored under these names, in the caller's spelling rather than the
  // server's.
  std::vector<std::string> wanted;
  HttpResponse response;
  std::size_t headerBytes = 0;
  std::size_t maxHeaderBytes = 0;
  bool headersTooLarge = false;
  bool headersComplete = false;
  bool closed = false;  // the callback ran or was cancelled
  char error[CURL_ERROR_SIZE] = {};

  ~CurlTransfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A status line starts a new set of headers: an interim (1xx) answer may come before the final one.
void ReadStatusLine(CurlTransfer& transfer, std::string_view line) {
  transfer.response.headers.clear();
  transfer.headersComplete = false;
  transfer.response.status = 0;
  const std::size_t space = line.find(' ');
  // Needs three characters after the space: "HTTP/2 200" has its space at 6 and exactly the 10
  // characters required. A shorter line leaves the status at 0.
  if (space == std::string_view::npos || line.size() < space + 4) return;
  const char* first = line.data() + space + 1;
  std::from_chars(first, first + 3, transfer.response.status);
}

void ReadHeaderLine(CurlTransfer& transfer, std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view name = Trim(line.substr(0, colon));
  const auto wanted =
      std::ranges::find_if(transfer.wanted, [&](const std::string& w) { return SameHeaderName(w, name); });
  // When a header is repeated, its first value is kept.
  if (wanted == transfer.wanted.end() || transfer.response.Header(*wanted)) return;
  transfer.response.headers.emplace_back(*wanted, std::string(Trim(line.substr(colon + 1))));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransfer*>(user);
  const std::size_t bytes = size * count;
  // The count is not reset by a new status line, so the limit covers all header blocks of the
  // transfer together.
  transfer.headerBytes += bytes;
  if (transfer.headerBytes > transfer.maxHeaderBytes) {
    transfer.headersTooLarge = true;
    return 0;  // aborts the transfer
  }
  // The blank line that ends a block trims to nothing. It completes the headers just for a status
  // of 200 or more, so after a 103 block the transfer goes on waiting for the final answer.
  const std::string_view line = Trim(std::string_view(data, bytes));
  if (line.starts_with("HTTP/"))
    ReadStatusLine(transfer, line);
  else if (line.empty())
    transfer.headersComplete = transfer.response.status >= 200;
  else
    ReadHeaderLine(transfer, line);
  return bytes;
}

// The body is not wanted: refusing its first byte ends the transfer once the headers are in.
size_t OnBody(char*, size_t size, size_t count, void*) {
  // For an empty chunk 0 equals the size offered, which curl takes as success. Otherwise the
  // transfer ends with CURLE_WRITE_ERROR, which Settle counts as an answer if the headers are
  // complete.
  return size * count == 0 ? 0 : CURL_WRITEFUNC_ERROR;
}

void InitCurlOnce() {
  // A function-local static is initialised once, even when several threads construct clients
  // together.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

bool Apply(CURL* easy, const CurlHttpClient::TransferOptions& options) {
  bool ok = curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, options.verifyPeer ? 1L : 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options.verifyHost) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.protocols.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options.protocols.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L) == CURLE_OK;
  return ok;
}

bool Prepare(CurlTransfer& transfer, const std::string& url, const CurlHttpClient::TransferOptions& options) {
  CURL* easy = transfer.easy;
  bool ok = Apply(easy, options);
  ok = ok && curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  // Timeouts must not rely on signals, which would reach the game's other threads.
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader) == CURLE_OK;
  // curl keeps raw pointers to the transfer and its error buffer, so the object must not move
  // while the request lives; the lists therefore hold it by unique_ptr.
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
  return ok;
}

void Settle(CurlTransfer& transfer, CURLcode code) {
  HttpResponse& response = transfer.response;
  const bool bodyRefused = code == CURLE_WRITE_ERROR && transfer.headersComplete;
  // Tested first because the abort from OnHeader arrives as an ordinary write error, and the flag
  // is what tells the two apart.
  if (transfer.headersTooLarge) {
    response.outcome = HttpOutcome::HeadersTooLarge;
    response.error =
        "the answer's headers are larger than " + std::to_string(transfer.maxHeaderBytes) + " bytes";
  } else if ((code == CURLE_OK && transfer.headersComplete) || bodyRefused) {
    response.outcome = HttpOutcome::Answered;
  } else {
    response.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
    // The buffer holds curl's detail about this very transfer; the general text for the code
    // serves when it is empty.
    response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
  }
  // Headers and status gathered before a failure are dropped, so a caller does not take half an
  // answer for a whole one.
  if (!response.answered()) {
    response.headers.clear();
    response.status = 0;
  }
}

}  // namespace

CurlHttpClient::TransferOptions CurlHttpClient::OptionsFor(const HttpTimeouts& timeouts) {
  TransferOptions options;
  // curl reads 0 as its own default for connecting and as no limit for the total, so zero and
  // negative values become 1 ms.
  options.connectTimeoutMs = std::max(1, timeouts.connectMs);
  options.totalTimeoutMs = std::max(1, timeouts.totalMs);
  options.protocols = "http,https";
  return options;
}

CurlHttpClient::CurlHttpClient(std::size_t maxHeaderBytes) : maxHeaderBytes_(maxHeaderBytes) {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles have to leave the multi handle before they are cleaned up, and the multi handle
  // goes last. Callbacks still waiting are dropped without being run.
  for (auto& [id, transfer] : active_) curl_multi_remove_handle(multi_, transfer->easy);
  active_.clear();
  finished_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

HttpRequestId CurlHttpClient::Get(std::string_view url, std::vector<std::string> headersWanted,
                                  HttpTimeouts timeouts, HttpCallback callback) {
  auto transfer = std::make_unique<CurlTransfer>();
  transfer->id = nextId_++;
  transfer->callback = std::move(callback);
  transfer->wanted = std::move(headersWanted);
  transfer->maxHeaderBytes = maxHeaderBytes_;
  transfer->easy = curl_easy_init();
  const HttpRequestId id = transfer->id;
  // The && chain stops at the first step that fails, so the handle joins the multi handle only
  // when fully set up.
  const bool started = multi_ && transfer->easy &&
                       Prepare(*transfer, std::string(url), OptionsFor(timeouts)) &&
                       curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK;
  if (!started) {
    // Settle prefers this text to curl's general one for CURLE_FAILED_INIT.
    std::snprintf(transfer->error, sizeof transfer->error, "the request could not be started");
    Finish(std::move(transfer), CURLE_FAILED_INIT);
  } else {
    active_.emplace(id, std::move(transfer));
  }
  return id;
}

void CurlHttpClient::Finish(std::unique_ptr<CurlTransfer> transfer, int code) {
  Settle(*transfer, static_cast<CURLcode>(code));
  finished_.push_back(std::move(transfer));
}

void CurlHttpClient::CollectFinished() {
  int running = 0;
  // Does what can be done now and returns without waiting for the network, so progress depends on
  // Poll being called regularly.
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    // Copied first, since removing the handle invalidates the message.
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(multi_, message->easy_handle);
    const auto it = active_.find(static_cast<CurlTransfer*>(owner)->id);
    // Taken out of the map before the erase, which would otherwise destroy the transfer along with
    // its entry.
    std::unique_ptr<CurlTransfer> transfer = std::move(it->second);
    active_.erase(it);
    Finish(std::move(transfer), code);
  }
}

void CurlHttpClient::Poll() {
  // A callback may call Poll again; the inner call returns at once, as it would otherwise swap the
  // list being walked.
  if (polling_) return;
  polling_ = true;
  if (multi_ && !active_.empty()) CollectFinished();
  // Requests that end while callbacks run (started, then refused at once) are delivered at the next Poll.
  delivering_.swap(finished_);
  for (const auto& transfer : delivering_) {
    if (transfer->closed) continue;
    // Set before the call, so that within its own callback the request no longer counts as pending
    // and cancelling it changes nothing.
    transfer->closed = true;
    transfer->callback(transfer->response);
  }
  delivering_.clear();
  polling_ = false;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
  // A request in flight is destroyed at once and its callback with it.
  if (const auto it = active_.find(id); it != active_.end()) {
    curl_multi_remove_handle(multi_, it->second->easy);
    active_.erase(it);
    return;
  }
  // Ended requests are just marked, since Poll may be walking delivering_ when a callback cancels
  // another request; erasing there would break its loop. Poll skips the marked ones, and an
  // unknown id matches nothing.
  for (auto* list : {&finished_, &delivering_})
    for (auto& transfer : *list)
      if (transfer->id == id) transfer->closed = true;
}

int CurlHttpClient::pending() const {
  const auto open = [](const auto& transfer) { return !transfer->closed; };
  // Counts requests whose callback is still due. With 2 active, 1 finished and 3 being delivered,
  // the first of them in its callback, the result is 2 + 1 + 2 = 5.
  return static_cast<int>(active_.size() + std::ranges::count_if(finished_, open) +
                          std::ranges::count_if(delivering_, open));
}

}  // namespace engine
