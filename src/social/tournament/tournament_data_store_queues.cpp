// The offline score queues and their index.

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/storage/number_text.h"
#include "services/sdk/tolvane_log.h"
#include "social/tournament/tournament_data_store.h"

namespace brawnik::social {
namespace {

constexpr const char* kLogTag = "TOURNAMENT";
using Queue = std::vector<TournamentDataStore::OfflineScore>;

}  // namespace

void TournamentDataStore::OfflineScore::MapJson(JsonMapper& json) {
  json("Score", Score);
  json("Timestamp", Timestamp);
}

void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score) {
  Queue queue = GetOfflineScores(tournamentId, scheduleId);
  // New scores go to the back. EndResend relies on this order when it removes sent scores from the
  // front by count.
  queue.push_back({score, Clock::Now().UnixSeconds()});
  SaveQueue(tournamentId, scheduleId, queue);
}

// Even a read lists the run's key in the index, so a run without any queued score can turn up in
// GetAllOfflineScoreTournaments.
Queue TournamentDataStore::GetOfflineScores(int tournamentId, int scheduleId) {
  return Load<Queue>(GetOfflineScoresKey(tournamentId, scheduleId)).value_or(Queue{});
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) {
  DeleteQueue(GetOfflineScoresKey(tournamentId, scheduleId));
}

std::vector<TournamentAndScheduleId> TournamentDataStore::GetAllOfflineScoreTournaments() {
  std::vector<TournamentAndScheduleId> runs;
  // The loop walks a copy of the index, so DeleteQueue can shorten the stored one meanwhile.
  for (const std::string& key : GetAllKeysFromIndex()) {
    if (TournamentAndScheduleId run; ParseTournamentKey(key, run.tournamentId, run.scheduleId)) {
      runs.push_back(run);
    } else {
      DeleteQueue(key);
    }
  }
  return runs;
}

void TournamentDataStore::CleanupAllOfflineScores() {
  for (const std::string& key : GetAllKeysFromIndex()) {
    // A key without the prefix keeps both its record and its place in the index.
    if (key.starts_with(OfflineScoresKeyPrefix)) DeleteQueue(key);
  }
  Store::Flush();
  TolvaneLog::Log(kLogTag, "Cleaned up all offline tournament scores");
}

Queue TournamentDataStore::BeginResend(int tournamentId, int scheduleId) {
  const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
  // This empty answer must not be followed by EndResend, which would remove the mark of the
  // re-send that is still in flight.
  if (carried_.contains(key)) return {};
  Queue queue = GetOfflineScores(tournamentId, scheduleId);
  // The count fixes what this re-send covers. With 3 scores carried and 2 more queued before the
  // answer, acceptance removes the first 3 and leaves 2, while a refusal leaves all 5.
  if (!queue.empty()) carried_[key] = queue.size();
  return queue;
}

void TournamentDataStore::EndResend(int tournamentId, int scheduleId, bool accepted) {
  // Taking the mark out comes first, so that a refused re-send also frees the run for the next
  // attempt.
  const auto carried = carried_.extract(GetOfflineScoresKey(tournamentId, scheduleId));
  if (!carried || !accepted) return;
  Queue queue = GetOfflineScores(tournamentId, scheduleId);
  // With nothing left over, the record and its index entry go away instead of an empty list being
  // saved.
  if (queue.size() <= carried.mapped()) return DeleteOfflineScores(tournamentId, scheduleId);
  // The count is 0 if the queue was deleted during the re-send, and then scores queued since that
  // deletion all stay.
  queue.erase(queue.begin(), queue.begin() + carried.mapped());
  SaveQueue(tournamentId, scheduleId, queue);
}

void TournamentDataStore::SaveQueue(int tournamentId, int scheduleId, const Queue& queue) {
  Save(GetOfflineScoresKey(tournamentId, scheduleId), queue);
  Store::Flush();
}

void TournamentDataStore::DeleteQueue(const std::string& key) {
  // Whatever is queued from now on is not among what a re-send in flight carries.
  if (carried_.contains(key)) carried_[key] = 0;
  Store::Delete(key);
  RemoveKeyFromIndex(key);
}

std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) {
  std::string key = fmt::format("{}{}_{}", OfflineScoresKeyPrefix, tournamentId, scheduleId);
  // The key is listed before the caller can save under it, so a saved queue can be found again. A
  // listed key without a queue does no harm, as it reads as empty.
  AddKeyToIndex(key);
  return key;
}

void TournamentDataStore::AddKeyToIndex(const std::string& key) {
  std::vector<std::string> keys = GetAllKeysFromIndex();
  // A key already listed causes no write or flush, which matters because every key lookup passes
  // through here.
  if (std::ranges::find(keys, key) != keys.end()) return;
  keys.push_back(key);
  SaveKeyIndex(keys);
}

void TournamentDataStore::RemoveKeyFromIndex(const std::string& key) {
  std::vector<std::string> keys = GetAllKeysFromIndex();
  const auto listed = std::ranges::find(keys, key);
  if (listed == keys.end()) return;
  keys.erase(listed);
  SaveKeyIndex(keys);
}

std::vector<std::string> TournamentDataStore::GetAllKeysFromIndex() const {
  try {
    // The default text makes an index that was never saved parse as an empty list.
    return FromJson<std::vector<std::string>>(Store::GetText(OfflineScoresKeyIndex, "[]"));
  } catch (const JsonError&) {
    return {};  // The queues themselves are still there, and each is listed again when it is next used.
  }
}

void TournamentDataStore::SaveKeyIndex(const std::vector<std::string>& keys) {
  Save(OfflineScoresKeyIndex, keys);
  Store::Flush();
}

// Takes the prefix off and splits the rest at its one underscore: "OfflineScores_Tournament_12_3"
// becomes "12_3", then 12 and 3. On failure both ids are 0.
bool TournamentDataStore::ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId) {
  tournamentId = scheduleId = 0;
  std::string ids = key;
  for (std::size_t at = 0; (at = ids.find(OfflineScoresKeyPrefix, at)) != ids.npos;) {
    // The position stays put after an erase, so the text that closes up there is searched as well.
    ids.erase(at, OfflineScoresKeyPrefix.size());
  }
  if (std::ranges::count(ids, '_') != 1) return false;

  const std::size_t split = ids.find('_');
  const auto tournament = ParseNumber<int>(ids.substr(0, split));
  const auto schedule = ParseNumber<int>(ids.substr(split + 1));
  if (!tournament || !schedule) {
    TolvaneLog::LogError(kLogTag, "Failed to parse tournament key: " + key + " + an id is not a 32-bit integer");
    return false;
  }
  tournamentId = *tournament;
  scheduleId = *schedule;
  return true;
}

}  // namespace brawnik::social
