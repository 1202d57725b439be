/*
 * Holds the whole kv table in memory and keeps the database in step with it. Reads are answered
 * from values_ alone; a write changes values_ and notes its key in changedKeys_. The commit phase
 * that ends a frame writes the noted keys in one transaction, which lands in the log, and a later
 * checkpoint copies the log into store.db. urgent_ brings the commit forward, and checkpointDue_
 * the checkpoint.
 */
#include "platform/storage/store.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/key_log.h"

namespace brawnik {
namespace {

// The second statement fails on a table of another shape.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value);"
    "EXPLAIN INSERT INTO kv(key, value) VALUES('', 0) ON CONFLICT(key) DO NOTHING";

// A checkpoint that fails backdates uncopiedSince_ by 50 - 5 = 45 seconds, so that the test
// against kCheckpointSeconds passes again 5 seconds later.
constexpr double kCheckpointRetrySeconds = 5;

}  // namespace

Store::Store() : database_(Service<DataFolder>().File("store.db"), kSchema) {
  if (!SetAsideAs().empty()) {
    Log::Notice(
        fmt::format("The saved game was damaged. It is kept as {}, and a new one begins.", SetAsideAs().string()));
  }
  if (!LogSetAsideAs().empty()) {
    Log::Notice(
        fmt::format("The last moments of the saved game were damaged. A copy is kept as {}, and the game goes "
                    "on from before them.",
                    LogSetAsideAs().string()));
  }
  // SQLite lets a TEXT primary key be NULL or a blob. Such rows are passed over, as no string
  // could ask for them.
  database_.Run("SELECT key, value FROM kv WHERE key IS NOT NULL", {}, [this](std::span<Database::Value> row) {
    if (auto* key = std::get_if<std::string>(&row[0])) values_[std::move(*key)] = std::move(row[1]);
  });
  // The log may hold commits of the last run, which are copied into the file with this run's first checkpoint.
  std::error_code noLog;
  // On an error file_size returns the largest number there is, which is also above 0, so the error
  // code has to be checked too.
  if (std::filesystem::file_size(Service<DataFolder>().File("store.db-wal"), noLog) > 0 && !noLog) {
    uncopiedSince_ = Clock::RealTime();
  }

  Runtime& runtime = Runtime::Current();
  runtime.At(Phase::Commit).Connect(*this, [this] { AtEndOfFrame(); });
  // Each of these ends with a commit phase of its own, and the process may get no further frame.
  runtime.OnPause.Connect(*this, [this](bool paused) {
    urgent_ = true;
    // Only ever set here: a resume in the same frame must not cancel the checkpoint that a pause
    // asked for.
    checkpointDue_ |= paused;
  });
  runtime.OnFocus.Connect(*this, [this](bool) { urgent_ = true; });
  runtime.OnQuit.Connect(*this, [this] { urgent_ = checkpointDue_ = true; });
}

Store::~Store() { Commit(); }

// Null both for a missing key and for a value of another type. The pointer leads into values_, so
// it holds only until that key is next set or deleted.
template <class T>
const T* Store::Find(std::string_view key) {
  KeyLog::NoteStored(key);
  const auto& values = Service<Store>().values_;
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Store::Has(std::string_view key) {
  KeyLog::NoteStored(key);
  return Service<Store>().values_.contains(key);
}

int Store::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 gives the fallback instead of wrapping round to a negative number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  // A key written by SetInt can be read as a float, but GetInt does not accept one written by
  // SetFloat.
  if (const auto* whole = Find<std::int64_t>(key)) return static_cast<float>(*whole);
  const auto* value = Find<double>(key);
  return value && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Service<Store>().Set(key, std::int64_t{value}); }
void Store::SetFloat(std::string_view key, float value) { Service<Store>().Set(key, double{value}); }
void Store::SetText(std::string_view key, std::string value) { Service<Store>().Set(key, std::move(value)); }

void Store::Delete(std::string_view key) {
  Store& store = Service<Store>();
  // The key is now missing from values_ but listed in changedKeys_, which is how Commit knows to
  // delete its row.
  if (store.values_.erase(std::string(key))) store.Changed(key);
}

void Store::Flush() { Service<Store>().Commit(); }

Store::MayWait::MayWait() { ++Service<Store>().waiting_; }
Store::MayWait::~MayWait() { --Service<Store>().waiting_; }

void Store::Set(std::string_view key, Database::Value value) {
  KeyLog::NoteStored(key);
  const auto entry = values_.find(key);
  if (entry == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (entry->second == value) {
    // The comparison includes the type: a whole 1 over a stored 1.0 still counts as a change.
    return;
  } else {
    entry->second = std::move(value);
  }
  Changed(key);
}

void Store::Changed(std::string_view key) {
  // Has to come before the key is added, as only the first change since the last commit starts the
  // clock.
  if (changedKeys_.empty()) changedSince_ = Clock::RealTime();
  changedKeys_.emplace(key);
  if (waiting_ == 0) urgent_ = true;
}

void Store::AtEndOfFrame() {
  // The commit goes first, so that a checkpoint due in the same frame takes these writes along.
  if (urgent_ || (!changedKeys_.empty() && Clock::RealTime() - changedSince_ >= kMostWaitSeconds)) Commit();
  if (checkpointDue_ || (uncopiedSince_ && Clock::RealTime() - *uncopiedSince_ >= kCheckpointSeconds)) {
    Checkpoint(checkpointDue_);
  }
}

void Store::Commit() {
  if (changedKeys_.empty()) {
    urgent_ = false;
    return;
  }
  try {
    database_.Transaction([this] {
      for (const std::string& key : changedKeys_) {
        if (const auto entry = values_.find(key); entry != values_.end()) {
          database_.Run("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                        {key, entry->second});
        } else {
          database_.Run("DELETE FROM kv WHERE key = ?", {key});
        }
      }
    });
  } catch (const FileError& error) {
    if (saveProblem_.empty()) Log::Notice(fmt::format("The game cannot be saved, and keeps trying: {}", error.what()));
    saveProblem_ = error.what();
    // changedKeys_, changedSince_ and urgent_ stay as they are, so the next frame's end tries
    // again. Only the first failure in a row is logged.
    return;
  }
  changedKeys_.clear();
  urgent_ = false;
  if (!uncopiedSince_) uncopiedSince_ = Clock::RealTime();
  if (!std::exchange(saveProblem_, "").empty()) Log::Notice("The game is being saved again.");
}

void Store::Checkpoint(bool emptyLog) {
  checkpointDue_ = false;
  try {
    if (database_.Checkpoint(emptyLog)) {
      uncopiedSince_.reset();
      return;
    }
  } catch (const FileError&) {
    // Nothing is lost: the commits are safe in the log.
  }
  // Held back by a reader or by the disk: tried again a little later.
  uncopiedSince_ = Clock::RealTime() - kCheckpointSeconds + kCheckpointRetrySeconds;
}

}  // namespace brawnik
