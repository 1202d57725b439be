/*
 * Reads the error code and message from a backend answer, and puts substitutes in place of a body
 * that holds neither.
 */
#include "social/core/social_utils.h"

#include "platform/net/http_message.h"
#include "platform/storage/json.h"

namespace brawnik::social {

void TournamentErrorResponse::MapJson(JsonMapper& json) {
  json("error_code", ErrorCode);
  json("msg", Message);
}

TournamentErrorResponse SocialUtils::GetTournamentErrorResponse(const HttpResponse& request) {
  try {
    return FromJson<std::optional<TournamentErrorResponse>>(request.body)
        .value_or(TournamentErrorResponse{0, "Error code is null"});
  } catch (const JsonError& error) {
    // The parser's reason becomes the message, so callers can show or log it.
    return {-1, std::string("Error parsing response, error: ") + error.what()};
  }
}

}  // namespace brawnik::social
