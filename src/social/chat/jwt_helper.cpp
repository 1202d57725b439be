#include "social/chat/jwt_helper.h"

#include <cstdint>

#include "platform/net/digest.h"
#include "platform/net/encoding.h"
#include "platform/runtime/clock.h"
#include "platform/storage/json.h"

namespace brawnik::social::JwtHelper {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::int64_t kLifetimeSeconds = 360 * 24 * 60 * 60;

struct Claims {
  std::string subject;
  std::string issuer;
  std::int64_t issuedAt;
  std::int64_t expiresAt;

  void MapJson(JsonMapper& json) {
    json("sub", subject);
    json("iss", issuer);
    json("iat", issuedAt);
    json("exp", expiresAt);
  }
};

}  // namespace

std::string GenerateJwtToken(const std::string& tolvaneId, const std::string& gameId, const std::string& gameSecret) {
  const std::int64_t now = Clock::Now().UnixSeconds();
  const Claims claims{tolvaneId, gameId, now, now + kLifetimeSeconds};
  const std::string signedText = Base64Url(kHeader) + "." + Base64Url(ToJson(claims));
  return signedText + "." + Base64Url(HmacSha256(gameSecret, signedText));
}

}  // namespace brawnik::social::JwtHelper
