#pragma once

#include <string>

namespace brawnik::social::JwtHelper {

// A JSON Web Token for the chat server, signed with HS256 and valid for 360 days from now. Never log or store it.
std::string GenerateJwtToken(const std::string& tolvaneId, const std::string& gameId, const std::string& gameSecret);

}  // namespace brawnik::social::JwtHelper
