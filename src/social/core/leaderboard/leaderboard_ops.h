#pragma once

#include <string>

#include "social/core/leaderboard/leaderboard_container.h"
#include "social/core/social_ops.h"

namespace brawnik::social {

// The leaderboard's three requests. None has a time-out; an error status reaches `onError` as the backend's message.
class LeaderboardOps : public SocialOps {
 public:
  Routine GetScore(int leaderboardId, ResponseCallback<BoardPlayer> onResponse, ErrorCallback onError) const;
  Routine GetLeaderboard(int leaderboardId, ResponseCallback<LeaderboardContainer> onResponse,
                         ErrorCallback onError) const;
  // `operation` is "set" or "incr".
  Routine UpdateScore(const BoardPlayer& boardPlayer, int leaderboardId, const std::string& operation, int score,
                      ResponseCallback<BoardPlayer> onResponse, ErrorCallback onError) const;
};

}  // namespace brawnik::social
