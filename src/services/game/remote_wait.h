#pragma once

#include <string_view>

// Remote seconds that the player has to sit out. More than the longest wait would lock them out of the game, so it is
// taken for a mistake: it is logged once, and the default is used.
namespace brawnik::remote_wait {

inline constexpr float kLongest = 600;

int GetInt(std::string_view key, int def);
float GetFloat(std::string_view key, float def);

}  // namespace brawnik::remote_wait
