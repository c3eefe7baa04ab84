#include "engine/net/scripted_http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ScriptedHttpClientTest, AnswersInOrderAfterTheirPollsWithOnlyTheWantedHeaders) {
  ScriptedHttpClient client;
  // Due at the second poll, while the next answer names no count and comes at the first. Request a
  // therefore takes the first answer but hears back last.
  client.QueueAnswer(ScriptedHttpClient::Answer(200, {{"Date", "d1"}, {"Server", "s"}}), 2);
  client.QueueAnswer(ScriptedHttpClient::NoAnswer(HttpOutcome::TimedOut, "slow"));
  std::vector<std::string> journal;
  // The label is copied into the returned lambda because the parameter is gone by the time Poll
  // calls it; the journal is shared by reference.
  const auto note = [&](std::string label) {
    return [&journal, label](const HttpResponse& r) {
      journal.push_back(label + (r.answered() ? " " + r.Header("date").value_or("-") : " " + r.error));
    };
  };
  client.Get("https://a", {"date"}, {}, note("a"));
  client.Get("https://b", {"date"}, {100, 200}, note("b"));
  // Two answers were queued for three requests, so this one ends with the error "no network".
  client.Get("https://c", {"date"}, {}, note("c"));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(client.pending(), 3);

  client.Poll();
  EXPECT_THAT(journal, ElementsAre("b slow", "c no network"));
  client.Poll();
  EXPECT_THAT(journal, ElementsAre("b slow", "c no network", "a d1"));
  EXPECT_EQ(client.pending(), 0);
  // Requests stay on record after they are answered, although none is pending any more.
  ASSERT_EQ(client.requests().size(), 3u);
  EXPECT_EQ(client.requests()[1].url, "https://b");
  EXPECT_EQ(client.requests()[1].timeouts.totalMs, 200);
}

TEST(ScriptedHttpClientTest, KeepsHeadersUnderTheNameTheCallerAskedFor) {
  ScriptedHttpClient client;
  client.QueueAnswer(ScriptedHttpClient::Answer(404, {{"DATE", "x"}, {"Server", "s"}}));
  HttpResponse got;
  // "date" matches the server's "DATE" regardless of case and keeps the caller's spelling. "etag"
  // was not sent and gets no entry, not an empty one, and the unrequested "Server" is dropped.
  client.Get("https://a", {"date", "etag"}, {}, [&](const HttpResponse& r) { got = r; });
  client.Poll();
  EXPECT_EQ(got.status, 404);
  EXPECT_THAT(got.headers, ElementsAre(Pair("date", "x")));
}

TEST(ScriptedHttpClientTest, CancelledRequestsNeverCallBackEvenFromTheSameBatch) {
  ScriptedHttpClient client;
  client.QueueAnswer(ScriptedHttpClient::Answer(200));
  client.QueueAnswer(ScriptedHttpClient::Answer(200));
  client.QueueAnswer(ScriptedHttpClient::Answer(200));
  std::vector<int> calls;
  // Declared ahead because the first callback needs this id, which is not known until the second
  // Get returns.
  HttpRequestId second = 0;
  const HttpRequestId first = client.Get("https://a", {}, {}, [&](const HttpResponse&) {
    calls.push_back(1);
    // Runs in the middle of a Poll in which the second request is due as well, so Poll must notice
    // a cancellation made while it delivers.
    client.Cancel(second);
  });
  second = client.Get("https://b", {}, {}, [&](const HttpResponse&) { calls.push_back(2); });
  const HttpRequestId third =
      client.Get("https://c", {}, {}, [&](const HttpResponse&) { calls.push_back(3); });
  client.Cancel(third);
  client.Poll();
  client.Poll();
  EXPECT_THAT(calls, ElementsAre(1));
  EXPECT_NE(first, second);
  EXPECT_EQ(client.pending(), 0);
}

TEST(ScriptedHttpClientTest, AnInstalledClientIsPolledEveryFrame) {
  testing_support::TestWorld t;
  // The world owns the client. The cast is valid because the object handed over was created as a
  // ScriptedHttpClient on the spot.
  auto& client =
      static_cast<ScriptedHttpClient&>(InstallHttpClient(t.world(), std::make_unique<ScriptedHttpClient>()));
  client.QueueAnswer(ScriptedHttpClient::Answer(200, {{"Date", "now"}}), 2);
  std::string date;
  client.Get("https://a", {"Date"}, {}, [&](const HttpResponse& r) { date = r.Header("Date").value_or(""); });
  // The test never calls Poll: an answer due after two polls arrives in the second Step, so one
  // Step polls once.
  t.Step();
  EXPECT_EQ(date, "");
  t.Step();
  EXPECT_EQ(date, "now");
  EXPECT_EQ(t.world().Service<HttpClient>(), &client);
}

}  // namespace
}  // namespace engine
