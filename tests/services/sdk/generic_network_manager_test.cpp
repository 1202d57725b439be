/*
 * Sends signed requests to a loopback backend and checks what reaches the callbacks, the log and
 * the disk. A request is a routine that the core runs: Start hands it over, and pumping drives it
 * until its callbacks have been called. Both callbacks append to one list, so a single comparison
 * covers which of them was called, with what and in which order.
 */
#include "services/sdk/generic_network_manager.h"

#include "platform/scene/texture_codec.h"
#include "platform/storage/files.h"
#include "services/sdk/utils.h"
#include "support/backend_test.h"

namespace brawnik {
namespace {

using namespace testing;

class SignedRequest : public BackendTest {
 protected:
  using Numbers = std::vector<int>;

  void Start(Routine request) { TolvaneCore::Instance->Start(std::move(request)); }

  std::vector<std::string> heard;
  const ErrorCallback onError = [this](const std::string& error) { heard.push_back(error); };
  // Puts the status and the decoded data in one line, for example "200 [1,2]"; absent data reads
  // "null".
  const ResponseCallback<Numbers> onResponse = [this](const GenericResponse<Numbers>& response) {
    heard.push_back(fmt::format("{} {}", response.responseCode, ToJson(response.data)));
  };
  const GenericNetworkManager<Numbers> manager;
};

TEST_F(SignedRequest, PassesTheBackendsChecksAndIsLoggedWithoutItsHeaders) {
  // Drops what was logged before, because the comparison below demands the exact list of lines.
  log.clear();
  Start(manager.PostWithResponseSocial(backend.Url("/echo"), "[1, 2]", onResponse, onError));
  PumpUntilIdle();
  EXPECT_THAT(log, ElementsAre("<WEB_REQUEST> URL: " + backend.Url("/echo"), "<WEB_REQUEST> BODY:[1, 2]",
                               "<WEB_REQUEST> RES CODE:200", "<WEB_REQUEST> RES BODY:[1, 2]"));
  // The final argument makes this a PUT. The empty body is echoed back, which gives a success
  // without data.
  Start(manager.PostWithResponse(backend.Url("/echo"), "", onResponse, onError, {}, true));
  PumpUntilIdle();
  EXPECT_THAT(heard, ElementsAre("200 [1,2]", "200 null"));
  EXPECT_EQ(backend.Received().back().method, "PUT");
}

// Every other test relies on the backend noticing this.
TEST(LoopbackBackend, ComplainsOfAWrongSignature) {
  LoopbackBackend backend;
  TestRuntime runtime;
  // The game id and the certificate file are right, so the wrong secret alone can cause the
  // complaint.
  runtime.Install<AppSettings>(AppSettings{.gameId = backend.GameId(), .gameSecret = "x", .caFile = backend.CaFile()});
  // Both callbacks are empty, so the outcome is read from the backend.
  TolvaneCore::Create().Start(GenericNetworkManager<RawJson>{}.PostWithResponse(backend.Url("/echo"), "{}", {}, {}));
  PumpUntilIdle();
  EXPECT_THAT(backend.Complaints(), ElementsAre(HasSubstr("Authorization")));
}

TEST_F(SignedRequest, ReportsAnExceptionOfItsSuccessHandler) {
  // An exception from the caller's own handler must end up in the error callback and not escape
  // into the pump.
  const auto throwing = [](const auto&) { throw std::runtime_error("oops"); };
  Start(manager.PostWithResponseSocial(backend.Url("/echo"), "[]", throwing, onError));
  PumpUntilIdle();
  EXPECT_THAT(heard, ElementsAre("oops"));
}

TEST_F(SignedRequest, HasFixedErrorTextsOnTheSdksRoad) {
  // The first request gets the 500 once; the second is held without an answer until its two
  // seconds are over.
  backend.Script("/echo", {.status = 500, .times = 1});
  backend.Script("/echo", {.hold = true});
  Start(manager.PostWithResponse(backend.Url("/echo"), "[]", onResponse, onError, 2));
  PumpUntilIdle();
  Start(manager.PostWithResponse(backend.Url("/echo"), "[]", onResponse, onError, 2));
  // The request must have arrived before the clock moves. Then 1.9 s is still within the limit of
  // 2 s, and 2.1 s is past it.
  PumpUntilReceived("/echo", 2);
  runtime->Step(1.9);
  EXPECT_THAT(heard, ElementsAre("Request Error"));
  runtime->Step(0.2);
  backend.Recover();
  PumpUntilIdle();
  EXPECT_THAT(heard, ElementsAre("Request Error", "Request timed out."));
}

TEST_F(SignedRequest, KeepsADownloadedPictureInsideItsFolder) {
  // Decodes only the body "picture" and encodes to a fixed text, so a file holding "png" was
  // written by the encoder and not copied from the answer.
  Service<TextureCodec>() = {.decode =
                                 [](std::string_view bytes) {
                                   return bytes == "picture" ? std::optional{Texture{3, 2}} : std::nullopt;
                                 },
                             .encodePng = [](const Texture&) { return "png"; }};
  const auto download = [&](const std::string& path, const Mishap& answer) {
    backend.Script(path, answer);
    const auto onSuccess = [&](const TextureRef& texture) { heard.push_back(std::to_string(texture->Width())); };
    Start(SignedTransport::DownloadTexture(backend.Url(path), onSuccess, onError));
    PumpUntilIdle();
  };
  // The standard Base64 of the first holds slashes, and that of the second is too long for a file name.
  const std::string paths[] = {"/a?b=??????", "/" + std::string(300, 'c')};
  for (const std::string& path : paths) download(path, {.status = 200, .body = "picture"});
  // A status of 200 is not enough: a body that does not decode is reported as an error.
  download("/text", {.status = 200, .body = "words"});
  download("/missing", {.status = 404});

  EXPECT_THAT(heard, ElementsAre("3", "3", "Failed to download the texture", "HTTP status 404"));
  for (const std::string& path : paths) {
    const std::string name = Utils::GetFileNameFromUrl(backend.Url(path));
    // Without slashes or dots the name cannot lead out of the folder.
    EXPECT_THAT(name, MatchesRegex("[A-Za-z0-9_-]+"));
    EXPECT_EQ(ReadFile(Service<DataFolder>().File("OfferAssets") / name), "png");
  }
}

}  // namespace
}  // namespace brawnik
