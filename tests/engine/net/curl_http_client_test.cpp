/*
 * Runs CurlHttpClient against LocalHttpServer, a one-shot server on the loopback address, so no
 * test needs an outside network. A request is started with Get, and nothing happens to it until
 * the test polls; the callback then copies the response out. Fetch wraps that loop for tests that
 * expect an answer or an error, while the cancel test drives Poll itself. The last test opens no
 * connection and checks just the options that given timeouts turn into.
 */
#include "engine/net/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/http_date.h"
#include "engine/net/local_http_server.h"

namespace engine {
namespace {

constexpr const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";

// Polls as a game loop would until the request calls back; gives up after about ten seconds.
std::optional<HttpResponse> Fetch(CurlHttpClient& client, const std::string& url,
                                  HttpTimeouts timeouts = {}) {
  std::optional<HttpResponse> got;
  int calls = 0;
  // The lambda writes to locals of Fetch, so the answer is copied out of r here instead of keeping
  // a reference to it.
  client.Get(url, {"Date", "Server"}, timeouts, [&](const HttpResponse& r) {
    got = r;
    ++calls;
  });
  // Get may not call back by itself, not even for an address it refuses, so callers never meet
  // their callback while still inside Get.
  EXPECT_FALSE(got) << "called back before Poll";
  for (int frame = 0; frame < 2000 && !got; ++frame) {
    client.Poll();
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One more poll after the answer would expose a second callback, which the count below would
  // show as 2.
  client.Poll();
  EXPECT_EQ(calls, got ? 1 : 0);
  EXPECT_EQ(client.pending(), 0);
  return got;
}

TEST(CurlHttpClientTest, GetsTheDateHeaderOfALocalServer) {
  LocalHttpServer server(std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate +
                         "\r\nETag: \"abc\"\r\nContent-Length: 5\r\n\r\nhello");
  CurlHttpClient client;
  const std::optional<HttpResponse> response = Fetch(client, server.Url("/time"));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->outcome, HttpOutcome::Answered) << response->error;
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->Header("date"), kDate);
  EXPECT_EQ(response->Header("ETag"), std::nullopt) << "only wanted headers are kept";
  EXPECT_EQ(ParseHttpDate(response->Header("Date").value_or("")),
            std::chrono::system_clock::time_point(std::chrono::seconds(784111777)));
  // ReceivedRequest joins the server's thread first, so the text is complete and no longer being
  // written. The 19 characters are "GET /time HTTP/1.1" (18) and the carriage return, which proves
  // that nothing follows the version.
  EXPECT_EQ(server.ReceivedRequest().substr(0, 19), "GET /time HTTP/1.1\r");
}

TEST(CurlHttpClientTest, ServerRepliesEndAsTheCallerWouldExpect) {
  struct Case {
    const char* name;
    std::string reply;
    HttpOutcome outcome;
    int status;
    std::optional<std::string> date;
  };
  // At 4 MiB the body is far larger than one read, and the client must still report status 200
  // once the headers are in. The expected date is absent because that reply sends Server and no
  // Date.
  const std::string bigBody(4 * 1024 * 1024, 'x');
  const Case cases[] = {
      {"error status still carries the date",
       std::string("HTTP/1.1 404 Not Found\r\nDate: ") + kDate + "\r\nContent-Length: 0\r\n\r\n",
       HttpOutcome::Answered, 404, kDate},
      {"a large body is not read",
       "HTTP/1.1 200 OK\r\nServer: big\r\nContent-Length: " + std::to_string(bigBody.size()) + "\r\n\r\n" +
           bigBody,
       HttpOutcome::Answered, 200, std::nullopt},
      {"interim answer before the final one",
       std::string("HTTP/1.1 103 Early Hints\r\nDate: early\r\n\r\n") + "HTTP/1.1 200 OK\r\nDate: " + kDate +
           "\r\n\r\n",
       HttpOutcome::Answered, 200, kDate},
      {"headers past the limit", "HTTP/1.1 200 OK\r\nX-Padding: " + std::string(20 * 1024, 'p') + "\r\n\r\n",
       HttpOutcome::HeadersTooLarge, 0, std::nullopt},
      {"many headers past the limit in total",
       [] {
         // No single line is large here: one takes 72 to 74 bytes, but 400 of them add up to 29490
         // bytes. A limit checked line by line would let this through. The Date at the end must
         // not be reported either.
         std::string reply = "HTTP/1.1 200 OK\r\n";
         for (int i = 0; i < 400; ++i)
           reply += "X-Line-" + std::to_string(i) + ": " + std::string(60, 'v') + "\r\n";
         return reply + "Date: " + kDate + "\r\n\r\n";
       }(),
       HttpOutcome::HeadersTooLarge, 0, std::nullopt},
      {"not HTTP at all", "nonsense\r\n\r\n", HttpOutcome::Failed, 0, std::nullopt},
      {"closed before the headers end", "HTTP/1.1 200 OK\r\nDate: " + std::string(kDate), HttpOutcome::Failed,
       0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server(c.reply);
    CurlHttpClient client;
    const std::optional<HttpResponse> response = Fetch(client, server.Url());
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, c.outcome) << response->error;
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->Header("Date"), c.date);
    // An error text is present exactly when the outcome is something other than Answered.
    EXPECT_EQ(response->error.empty(), c.outcome == HttpOutcome::Answered);
  }
}

TEST(CurlHttpClientTest, ASilentServerTimesOut) {
  // An empty reply makes the server read the request and then wait until the client leaves. It is
  // declared before the client so that it is destroyed after it; its destructor joins a thread
  // that waits for the connection to close.
  LocalHttpServer server("");
  CurlHttpClient client;
  // The first timeout covers connecting and the second the whole request. Connecting succeeds at
  // once, so it is the 300 ms total that ends the wait.
  const std::optional<HttpResponse> response = Fetch(client, server.Url(), {1000, 300});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->outcome, HttpOutcome::TimedOut) << response->error;
  EXPECT_FALSE(response->Header("Date"));
}

TEST(CurlHttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // Borrows a free port from a server that is gone again at the end of the block, so that
  // connecting to the port is refused.
  int closedPort = 0;
  {
    LocalHttpServer unused("x");
    closedPort = std::stoi(unused.Url().substr(17));
  }
  const std::string urls[] = {"file:///etc/hostname", "ftp://127.0.0.1:1/", "dict://127.0.0.1:1/",
                              "not a url", "http://127.0.0.1:" + std::to_string(closedPort) + "/"};
  // One client takes all the addresses in turn, so a failed request must leave it fit for the
  // next.
  CurlHttpClient client;
  for (const std::string& url : urls) {
    const std::optional<HttpResponse> response = Fetch(client, url);
    ASSERT_TRUE(response) << url;
    EXPECT_EQ(response->outcome, HttpOutcome::Failed) << url;
    EXPECT_FALSE(response->error.empty()) << url;
  }
}

TEST(CurlHttpClientTest, ACancelledRequestNeverCallsBack) {
  LocalHttpServer server("");
  CurlHttpClient client;
  bool called = false;
  const HttpRequestId id =
      client.Get(server.Url(), {"Date"}, {1000, 300}, [&](const HttpResponse&) { called = true; });
  // Gives the transfer a chance to start, so that Cancel has to stop a request under way and not
  // just a queued one.
  client.Poll();
  client.Cancel(id);
  EXPECT_EQ(client.pending(), 0);
  for (int frame = 0; frame < 100; ++frame) client.Poll();
  EXPECT_FALSE(called);
}

TEST(CurlHttpClientTest, TransfersVerifyCertificatesAndAlwaysHaveTimeouts) {
  struct Case {
    HttpTimeouts timeouts;
    long connectMs;
    long totalMs;
  };
  // Zero and negative timeouts become 1 ms. Passed on as 0, libcurl would take the total as no
  // limit at all and the connect timeout as its own long default.
  const Case cases[] = {{{1500, 4000}, 1500, 4000}, {{0, 0}, 1, 1}, {{-5, -1}, 1, 1}};
  for (const Case& c : cases) {
    const CurlHttpClient::TransferOptions options = CurlHttpClient::OptionsFor(c.timeouts);
    EXPECT_TRUE(options.verifyPeer);
    // In libcurl, 2 demands that the certificate's name matches the host.
    EXPECT_EQ(options.verifyHost, 2);
    EXPECT_EQ(options.connectTimeoutMs, c.connectMs);
    EXPECT_EQ(options.totalTimeoutMs, c.totalMs);
    EXPECT_EQ(options.protocols, "http,https");
    EXPECT_FALSE(options.followRedirects);
  }
}

}  // namespace
}  // namespace engine
