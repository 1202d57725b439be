#pragma once

#include <cstdint>
#include <string>

namespace brawnik {
class JsonMapper;
struct HttpResponse;
}  // namespace brawnik

namespace brawnik::social {

// The error body of every backend call, whatever the feature.
struct TournamentErrorResponse {
  std::int64_t ErrorCode = 0;
  std::string Message;

  void MapJson(JsonMapper& json);
};

struct SocialUtils {
  // Never fails: an empty body gives the code 0, and one that cannot be read the code -1.
  static TournamentErrorResponse GetTournamentErrorResponse(const HttpResponse& request);
};

}  // namespace brawnik::social
