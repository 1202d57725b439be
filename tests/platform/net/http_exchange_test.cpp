/*
 * Sends requests to a backend on loopback and checks both the response that the client reports and
 * what the backend received. Tests script the backend's answer by path, start an exchange and pump
 * until the work is done. Timeouts follow the runtime's clock, which a test moves on by hand, so
 * hours pass without waiting.
 */
#include "platform/net/http_exchange.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/net/http_client.h"
#include "platform/storage/app_settings.h"
#include "support/loopback_backend.h"
#include "support/pump.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Http : public testing::Test {
 protected:
  // Makes the client accept the backend's certificate; the certificate test changes this setting.
  Http() { Service<AppSettings>().caFile = backend.CaFile(); }

  static HttpResponse Fetch(const HttpRequest& request) {
    const HttpExchange exchange{request};
    // Even a request that is refused outright must not be done on construction; its result arrives
    // through the pump.
    EXPECT_FALSE(exchange.IsDone());
    PumpUntilIdle();
    return exchange.Response();
  }

  LoopbackBackend backend;
  TestRuntime runtime;
};

TEST_F(Http, SendsTheBodyUnchangedAndReusesTheConnection) {
  backend.Script("/x", {.status = 201, .body = "made"});
  const std::string body = "caf\xc3\xa9" + std::string(2'000'000, '.');
  for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Put}) {
    const HttpResponse answer = Fetch({method, backend.Url("/x"), {{"Empty", ""}}, body});
    EXPECT_EQ(answer.result, HttpResult::Success);
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "made");
  }
  const auto received = backend.Received();
  ASSERT_THAT(received, SizeIs(2));
  EXPECT_EQ(received[0].method + received[1].method, "POSTPUT");
  // Compared as a bool, so that a mismatch does not print two strings of two million bytes.
  EXPECT_TRUE(received[1].text == body);
  EXPECT_TRUE(received[1].headers.contains("Empty"));
  // The second request must go over the connection that the first one left open.
  EXPECT_EQ(received[0].connection, received[1].connection);
}

TEST_F(Http, SortsEveryOutcomeIntoItsClass) {
  // One byte above the limit, and only as a declared length: the case scripts no body of that
  // size.
  const std::string tooLarge = std::to_string(HttpExchange::kLargestAnswer + 1);
  // A status outside 2xx is a ProtocolError, and so is a redirect, which must not be followed. An
  // answer that breaks off counts as a ConnectionError despite its status of 200: 3 bytes come
  // where 9 were declared.
  const std::pair<Mishap, HttpResult> cases[] = {
      {{.status = 204}, HttpResult::Success},
      {{.status = 404}, HttpResult::ProtocolError},
      {{.status = 307, .headers = {{"Location", backend.Url("/elsewhere")}}}, HttpResult::ProtocolError},
      {{.drop = true}, HttpResult::ConnectionError},
      {{.status = 4003}, HttpResult::ConnectionError},
      {{.status = 200, .body = "cut", .headers = {{"Content-Length", "9"}, {"Connection", "close"}}},
       HttpResult::ConnectionError},
      {{.status = 200, .headers = {{"Content-Length", tooLarge}}}, HttpResult::DataProcessingError},
  };
  for (const auto& [mishap, result] : cases) {
    backend.Script("/x", mishap);
    const HttpResponse answer = Fetch({HttpMethod::Post, backend.Url("/x")});
    EXPECT_EQ(answer.result, result) << mishap.status << ": " << answer.error;
    EXPECT_EQ(answer.error.empty(), result == HttpResult::Success);
    backend.Recover();
  }
  EXPECT_THAT(backend.Received("/elsewhere"), IsEmpty());
}

TEST_F(Http, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
  // Keeps the colon, so it can be put behind another host name.
  const std::string port = backend.Host().substr(backend.Host().find(':'));
  EXPECT_THAT(Fetch({.url = "https://localhost" + port}).error, HasSubstr("certificate"));
  // Now the host is right again, but the backend's CA is no longer the one configured.
  Service<AppSettings>().caFile = "";
  EXPECT_THAT(Fetch({.url = backend.Url()}).error, HasSubstr("certificate"));
  EXPECT_THAT(backend.Received(), IsEmpty());
}

TEST_F(Http, SendsNothingThatCouldGoAstray) {
  // In turn: a URL with an empty host, one without a scheme, one of another scheme, and a header
  // value whose line break would start a second header.
  const HttpRequest requests[] = {
      {.url = "https:///" + backend.Host()},
      {.url = backend.Host()},
      {.url = "file://localhost" + backend.CaFile()},
      {.url = backend.Url(), .headers = {{"GameID", "a\r\nInjected: b"}}},
  };
  for (const HttpRequest& request : requests)
    EXPECT_EQ(Fetch(request).result, HttpResult::ConnectionError) << request.url;
  EXPECT_THAT(backend.Received(), IsEmpty());
}

TEST_F(Http, LoopbackIgnoresTheProxyOfTheEnvironment) {
  // A request sent through this proxy would fail. The exception list names another host, so it
  // cannot be what spares the loopback address.
  setenv("https_proxy", "http://127.0.0.1:1", true);
  setenv("no_proxy", "example.com", true);
  EXPECT_EQ(Fetch({.url = backend.Url()}).body, "ok");
  // The environment belongs to the whole process and would reach later tests.
  unsetenv("https_proxy");
  unsetenv("no_proxy");
}

TEST_F(Http, TimesOutOnTheRuntimesClock) {
  backend.Script("/", {.hold = true});
  const HttpExchange limited{{.url = backend.Url(), .timeoutSeconds = 5}};
  // Sets no timeout and must outlast the hour below.
  const HttpExchange patient{{.url = backend.Url()}};
  runtime.Step(60);  // The frame in which they were made does not count.
  // 4.9 seconds stay below the limit of 5; the next step brings them to 5.1.
  runtime.Step(4.9);
  EXPECT_FALSE(limited.IsDone());
  runtime.Step(0.2);
  ASSERT_TRUE(limited.IsDone());
  EXPECT_EQ(limited.Response().result, HttpResult::ConnectionError);

  runtime.Step(3600);
  backend.Recover();
  PumpUntilIdle();
  EXPECT_EQ(patient.Response().body, "ok");
}

TEST_F(Http, ADroppedExchangeIsAborted) {
  backend.Script("/", {.hold = true});
  {
    const HttpExchange exchange{{.url = backend.Url()}};
    // Waits until the request has arrived, so that the exchange is dropped while it is under way.
    PumpUntil([&] { return !backend.Received().empty(); });
  }
  // Checked without pumping: the destructor alone must have ended the transfer.
  EXPECT_TRUE(Service<HttpClient>().IsIdle());
  backend.Recover();
  EXPECT_EQ(Fetch({.url = backend.Url()}).body, "ok");
}

}  // namespace
}  // namespace brawnik
