#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

struct CurlTransfer;

// HttpClient over libcurl's multi interface: no threads, every transfer advances inside Poll().
// Certificates and host names are always verified, only http and https are spoken, redirects are not
// followed, the body is never kept (the transfer stops at its first byte, since only headers are wanted)
// and an answer whose headers pass maxHeaderBytes ends as HeadersTooLarge.
class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::size_t kDefaultMaxHeaderBytes = 16 * 1024;

  // The settings every transfer is made with; separate so that they can be checked.
  struct TransferOptions {
    bool verifyPeer = true;
    long verifyHost = 2;  // the certificate must name the host
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::string protocols;
    bool followRedirects = false;
  };
  // The options for a request with these timeouts; a timeout below 1 ms is taken as 1 ms, since 0
  // would mean none at all to libcurl.
  static TransferOptions OptionsFor(const HttpTimeouts& timeouts);

  explicit CurlHttpClient(std::size_t maxHeaderBytes = kDefaultMaxHeaderBytes);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId Get(std::string_view url, std::vector<std::string> headersWanted, HttpTimeouts timeouts,
                    HttpCallback callback) override;
  void Poll() override;
  void Cancel(HttpRequestId id) override;
  int pending() const override;

 private:
  void CollectFinished();
  void Finish(std::unique_ptr<CurlTransfer> transfer, int code);

  void* multi_ = nullptr;
  std::size_t maxHeaderBytes_;
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<CurlTransfer>> active_;
  std::vector<std::unique_ptr<CurlTransfer>> finished_;    // waiting for the next Poll
  std::vector<std::unique_ptr<CurlTransfer>> delivering_;  // callbacks running in this Poll
  bool polling_ = false;
};

}  // namespace engine
