/*
 * Posts the leaderboard's requests and returns each as a Routine. The leaderboard id travels in
 * the body, and for a score update in the path as well. `onError` is passed twice in each call,
 * once directly and once wrapped in ReportingMessage, so one callback hears both kinds of failure.
 */
#include "social/core/leaderboard/leaderboard_ops.h"

#include "social/core/leaderboard/leaderboard_models.h"

namespace brawnik::social {

Routine LeaderboardOps::GetScore(int leaderboardId, ResponseCallback<BoardPlayer> onResponse,
                                 ErrorCallback onError) const {
  return Post(Endpoints().UserEp, LeaderboardRequest{leaderboardId}, onResponse, onError, ReportingMessage(onError));
}

Routine LeaderboardOps::GetLeaderboard(int leaderboardId, ResponseCallback<LeaderboardContainer> onResponse,
                                       ErrorCallback onError) const {
  return Post(Endpoints().BoardEp, LeaderboardRequest{leaderboardId}, onResponse, onError, ReportingMessage(onError));
}

Routine LeaderboardOps::UpdateScore(const BoardPlayer& boardPlayer, int leaderboardId, const std::string& operation,
                                    int score, ResponseCallback<BoardPlayer> onResponse, ErrorCallback onError) const {
  // The score is not among the initialisers, so it has to be set before the request is posted.
  LeaderboardPlayerRequest request{leaderboardId, boardPlayer, operation};
  request.score = score;
  // For leaderboard 7 the path ends in "/leaderboard/7/score".
  const std::string url = WithPlaceholder(Endpoints().PlayerScoreEp, "{id}", std::to_string(leaderboardId));
  return Post(url, request, onResponse, onError, ReportingMessage(onError));
}

}  // namespace brawnik::social
