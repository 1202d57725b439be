#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/records.h"
#include "social/core/stored_json.h"
#include "social/tournament/tournament_responses.h"

namespace brawnik::social {

// What the tournament client keeps in the key-value store: the last good answer of each read, and for each run a queue
// of the scores that have not reached the backend. A service. What is absent or unreadable reads as empty.
class TournamentDataStore {
 public:
  static constexpr const char* TournamentResponseDataStoreKey = "TournamentResponseStoreKey";
  static constexpr const char* MyTournamentsResponseDataStoreKey = "MyTournamentsResponseKey";
  static constexpr const char* MyTournamentResultsDataStoreKey = "MyTournamentResultsResponseKey";
  static constexpr const char* TournamentBoardResponseStoreKey = "TournamentBoardResponseKey";
  static constexpr std::string_view OfflineScoresKeyPrefix = "OfflineScores_Tournament_";
  static constexpr const char* OfflineScoresKeyIndex = "OfflineScores_KeyIndex";

  struct OfflineScore {
    int Score = 0;
    std::int64_t Timestamp = 0;  // Unix seconds at which it was queued.

    void MapJson(JsonMapper& json);
  };

  static TournamentDataStore& Instance();

  void SetTournaments(const TournamentsResponse& response);
  std::optional<TournamentsResponse> GetTournaments() const;
  void SetMyTournamentsResponse(const MyTournamentsResponse& response);
  std::optional<MyTournamentsResponse> GetMyTournamentsResponse() const;
  void SetMyTournamentResults(const MyTournamentResultsResponse& response);
  std::optional<MyTournamentResultsResponse> GetMyTournamentResults() const;
  void SetTournamentBoardResponse(int tournamentId, int scheduleId, const TournamentBoardResponse& response);
  std::optional<TournamentBoardResponse> GetTournamentBoardResponse(int tournamentId, int scheduleId) const;
  static std::string PrepareBoardPrefKey(int tournamentId, int scheduleId);

  // Every change of a queue is on disk when the call returns.
  void SaveOfflineScore(int tournamentId, int scheduleId, int score);
  std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId);
  void DeleteOfflineScores(int tournamentId, int scheduleId);
  // Also deletes what the index lists under a key that names no run.
  std::vector<TournamentAndScheduleId> GetAllOfflineScoreTournaments();
  void CleanupAllOfflineScores();

  // The scores for a re-send to carry: none while another is in flight for the run. Unless there are none, EndResend
  // must follow; when the backend has `accepted` them it removes them, and leaves those that were queued meanwhile.
  std::vector<OfflineScore> BeginResend(int tournamentId, int scheduleId);
  void EndResend(int tournamentId, int scheduleId, bool accepted);

  // The index lists the queues' keys, so that they are found again after a restart. Asking for a key records it there.
  std::string GetOfflineScoresKey(int tournamentId, int scheduleId);
  std::string GetStorageKey(int tournamentId, int scheduleId) { return GetOfflineScoresKey(tournamentId, scheduleId); }
  void AddKeyToIndex(const std::string& key);
  void RemoveKeyFromIndex(const std::string& key);
  std::vector<std::string> GetAllKeysFromIndex() const;
  void SaveKeyIndex(const std::vector<std::string>& keys);
  static bool ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId);

  template <class T>
  static void Save(std::string_view key, const T& data) {
    SaveRecord(key, data);
  }
  template <class T>
  static std::optional<T> Load(std::string_view key) {
    return LoadStoredJson<T>(key);
  }

 private:
  void SaveQueue(int tournamentId, int scheduleId, const std::vector<OfflineScore>& queue);
  void DeleteQueue(const std::string& key);

  // By queue key, for the re-sends in flight: how many of the queue's oldest scores each carries.
  std::map<std::string, std::size_t> carried_;
};

}  // namespace brawnik::social
