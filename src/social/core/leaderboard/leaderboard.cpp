/*
 * Keeps the player's own row and a timed cache of one board. Init fetches the row first and
 * creates the cache only when it has come, so a cache implies a row. GetLeaderboard ranks the
 * cached container in place with that shared row, which lets a new score show without a new fetch.
 * Answers that touch this object are wrapped in WhileAlive.
 */
#include "social/core/leaderboard/leaderboard.h"

#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_log.h"
#include "social/core/social.h"

namespace brawnik::social {
namespace {

constexpr const char* kLogTag = "Leaderboard";
constexpr const char* kNoBoardPlayer = "Board player not initialized!";

void Refuse(const ErrorCallback& onError, const std::string& reason) {
  CallIfSet(onError, reason);
  TolvaneLog::LogError(kLogTag, reason);
}

// The fetch captures the id alone and not the Leaderboard, so it does not depend on that object's
// lifetime.
LeaderboardContainerCache::Fetch BoardFetch(int leaderboardId) {
  return [leaderboardId](LeaderboardContainerCache::Response deliver, ErrorCallback report) {
    const auto check = [=](const std::optional<LeaderboardContainer>& board) {
      // An answer that lacks either ranking counts as an error and is not delivered, which is why
      // the code below can dereference `global` and `local` unchecked.
      if (!board || !board->global || !board->local) return report(LeaderboardOps::kNoResponse);
      deliver(std::make_shared<LeaderboardContainer>(*board));
    };
    const LeaderboardOps ops;
    ops.Start(ops.GetLeaderboard(leaderboardId, ops.Unwrapping<LeaderboardContainer>(check, report), report));
  };
}

}  // namespace

void Leaderboard::Init(Callback<> onResponse, ErrorCallback onError) {
  if (_isInitializeRequested) return TolvaneLog::LogError(kLogTag, "Multiple init requested");

  const auto keepRow = [=, this](const BoardPlayer& row) {
    boardPlayer = std::make_shared<BoardPlayer>(row);
    CacheBoard(onResponse);
  };
  Start(_leaderboardOps.GetScore(leaderboardId, ExpectingRow(keepRow, onError), Reporting(onError)));
}

void Leaderboard::CacheBoard(Callback<> onCached) {
  const auto complete = [=, this](const std::shared_ptr<LeaderboardContainer>& container) {
    TolvaneLog::Log(kLogTag, "Global Leaderboard cached");
    nextUnixSeconds = container->global->next;
    // Set before `onCached` runs, so that the host can already call GetBoardPlayer from its
    // callback.
    _isInitializeRequested = true;
    CallIfSet(onCached);
  };
  const int interval = RemoteConfig::GetInt("social_lb_caching_interval_seconds", 30);
  _leaderboardContainerCache = LeaderboardContainerCache::CreateInstance(BoardFetch(leaderboardId), interval);
  // The error handler touches no member and therefore needs no WhileAlive.
  _leaderboardContainerCache->GetData(WhileAlive(*this, complete), [](const std::string& error) {
    TolvaneLog::LogError(kLogTag, error);
    TolvaneLog::LogError("LeaderboardCache", error);
  });
}

void Leaderboard::GetLeaderboard(Callback<LeaderboardContainer> onResponse, ErrorCallback onError) {
  if (!_leaderboardContainerCache) return Refuse(onError, "Leaderboard caching system is not initialized.");

  const auto rank = [=, this](const std::shared_ptr<LeaderboardContainer>& container) {
    nextUnixSeconds = container->global->next;
    SortLeaderboardContainer(*container, onResponse);
  };
  _leaderboardContainerCache->GetData(WhileAlive(*this, rank), Reporting(onError));
}

void Leaderboard::SortLeaderboardContainer(LeaderboardContainer& container,
                                           const Callback<LeaderboardContainer>& onResponse) {
  if (!boardPlayer) {
    return TolvaneLog::LogError(kLogTag, "Board player is not initialized before sorting the leaderboard.");
  }
  // The profile is renewed first because RankWith finds the player's listed row by `socialId`.
  RenewPlayerData();
  container.global->RankWith(boardPlayer);
  container.local->RankWith(boardPlayer);
  CallIfSet(onResponse, container);
}

void Leaderboard::SetScore(int score, Callback<BoardPlayer> onResponse, ErrorCallback onError) {
  if (!boardPlayer) return Refuse(onError, kNoBoardPlayer);
  // A board with a schedule takes only increments, through AddScore.
  if (nextUnixSeconds != 0) return Refuse(onError, "Can not set score to scheduled tournament!");

  boardPlayer->score = score;
  // The number is not kept; drawing it makes an earlier AddScore outdated. From 100, AddScore(5)
  // is request 1 and SetScore(50) request 2. When answer 1 brings 105, IsLatest(1) is false and
  // the row stays at 50.
  scoreAnswer_->Send();
  // The row in the answer is ignored, so the host gets a copy of the local one.
  const auto confirm = [=, this](const std::optional<BoardPlayer>&) { CallIfSet(onResponse, boardPlayer->Clone()); };
  Start(_leaderboardOps.UpdateScore(*boardPlayer, leaderboardId, "set", score,
                                    WhileAlive(*this, Unwrapping<BoardPlayer>(confirm, onError)), Reporting(onError)));
}

void Leaderboard::AddScore(int scoreToAdd, Callback<BoardPlayer> onResponse, ErrorCallback onError) {
  if (!boardPlayer) return Refuse(onError, kNoBoardPlayer);

  boardPlayer->AddScore(scoreToAdd);
  const std::uint64_t request = scoreAnswer_->Send();
  const auto takeTotal = [=, this](const BoardPlayer& ranked) {
    // The host may destroy this object from its callback, or send another score.
    const auto row = boardPlayer;
    const auto scoreAnswer = scoreAnswer_;
    CallIfSet(onResponse, row->Clone());
    // The total is adopted after the callback, so a score sent from within it already counts as
    // later. With a local 15 and a backend total of 20, the host is handed 15 and the row then
    // becomes 20.
    if (scoreAnswer->IsLatest(request)) row->score = ranked.score;
  };
  Start(_leaderboardOps.UpdateScore(*boardPlayer, leaderboardId, "incr", scoreToAdd, ExpectingRow(takeTotal, onError),
                                    Reporting(onError)));
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() {
  if (!RenewPlayerData()) return std::nullopt;
  return boardPlayer->Clone();
}

bool Leaderboard::RenewPlayerData() {
  if (!_isInitializeRequested) {
    TolvaneLog::LogError(kLogTag, "Leaderboard not initialized!");
    return false;
  }
  // The row exists here, since the flag is set only by CacheBoard's handler, and CacheBoard runs
  // after the row is stored.
  boardPlayer->FillBaseData(Social::Instance().GetPlayer());
  return true;
}

ResponseCallback<BoardPlayer> Leaderboard::ExpectingRow(Callback<BoardPlayer> onRow, ErrorCallback onError) const {
  const auto check = [=](const std::optional<BoardPlayer>& row) {
    if (!row) return CallIfSet(onError, kNoResponse);
    // Called without a check, so `onRow` must be set.
    onRow(*row);
  };
  return WhileAlive(*this, Unwrapping<BoardPlayer>(check, onError));
}

ErrorCallback Leaderboard::Reporting(ErrorCallback onError) const {
  return WhileAlive(*this, [onError](const std::string& error) { CallIfSet(onError, error); });
}

}  // namespace brawnik::social
