#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "social/core/latest_answer.h"
#include "social/core/leaderboard/leaderboard_container_cache.h"
#include "social/core/leaderboard/leaderboard_ops.h"

namespace brawnik::social {

// The client of one leaderboard, owned by the host. When it is destroyed, requests under way still reach the backend,
// but their answers are dropped and none of their callbacks runs.
class Leaderboard : public GenericResponseOps, public Tracked {
 public:
  explicit Leaderboard(int leaderboardId) : leaderboardId(leaderboardId) {}
  Leaderboard(const Leaderboard&) = delete;

  // Fetches the player's own row, and then the board. Only a failure of the first reaches `onError`: when the board
  // cannot be fetched, `onResponse` waits for the next GetLeaderboard that succeeds.
  void Init(Callback<> onResponse, ErrorCallback onError);

  // The board, at most "social_lb_caching_interval_seconds" old, ranked with the player's present score and profile.
  void GetLeaderboard(Callback<LeaderboardContainer> onResponse, ErrorCallback onError);

  // Both change the local score at once, and do not take that back when the request fails. AddScore then takes the
  // backend's total, unless another score has been sent since.
  void SetScore(int score, Callback<BoardPlayer> onResponse, ErrorCallback onError);
  void AddScore(int scoreToAdd, Callback<BoardPlayer> onResponse, ErrorCallback onError);

  std::int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
  // Empty until Init has completed.
  std::optional<BoardPlayer> GetBoardPlayer();

 private:
  void CacheBoard(Callback<> onCached);
  void SortLeaderboardContainer(LeaderboardContainer& container, const Callback<LeaderboardContainer>& onResponse);
  bool RenewPlayerData();
  // A success handler for an answer that has to hold a row.
  ResponseCallback<BoardPlayer> ExpectingRow(Callback<BoardPlayer> onRow, ErrorCallback onError) const;
  ErrorCallback Reporting(ErrorCallback onError) const;

  const LeaderboardOps _leaderboardOps{};
  const int leaderboardId;
  std::shared_ptr<LeaderboardContainerCache> _leaderboardContainerCache;
  std::shared_ptr<BoardPlayer> boardPlayer;
  // Shared with the answers, which may come after this object is gone.
  std::shared_ptr<LatestAnswer> scoreAnswer_ = std::make_shared<LatestAnswer>();
  bool _isInitializeRequested = false;
  std::int64_t nextUnixSeconds = 0;
};

}  // namespace brawnik::social
