#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/handle.h"
#include "platform/storage/database.h"

namespace brawnik {

// The key-value store, store.db in the data folder: a service, reached through its static functions.
//
// A write is visible at once. The writes of a frame reach the disk together at its end, whole or not at all, and so do
// those of a pause, a loss of focus, a quit and Flush. Only a frame whose every write was made under a MayWait may
// leave them for a later one, by up to kMostWaitSeconds; they then go with the next commit. Writing the value a key
// already has costs nothing, and a frame with no commit to make touches no file. When a commit fails the writes are
// kept and tried again.
//
// The commits reach store.db itself at a checkpoint: on pause and quit, and while the game runs no later than
// kCheckpointSeconds after they were made, so that a copy of store.db alone is never far behind.
//
// A value of another type, out of range or not finite reads as the fallback.
class Store : public Tracked {
 public:
  static constexpr double kMostWaitSeconds = 0.8, kCheckpointSeconds = 50;

  // Writes made while one lives may wait: what is cheap to lose and changes all the time, such as the steady gains of
  // play. A frame that also makes any other write commits them with it.
  struct MayWait {
    MayWait();
    ~MayWait();
    MayWait(const MayWait&) = delete;
  };

  // Throws a FileError when the file cannot be used.
  Store();
  ~Store();

  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string value);
  static void Delete(std::string_view key);
  // Commits now, which splits the frame's transaction in two.
  static void Flush();

  // Where a damaged store went at the start of this run; empty when all was well.
  const std::filesystem::path& SetAsideAs() const { return database_.SetAsideAs(); }
  // Where a copy of a damaged log went at the start of this run: the game goes on from before the damage.
  const std::filesystem::path& LogSetAsideAs() const { return database_.LogSetAsideAs(); }
  // Why the last commit failed; empty when it did not.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  template <class T>
  static const T* Find(std::string_view key);
  void Set(std::string_view key, Database::Value value);
  void Changed(std::string_view key);
  void AtEndOfFrame();
  void Commit();
  void Checkpoint(bool emptyLog);

  Database database_;
  std::map<std::string, Database::Value, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
  std::string saveProblem_;
  int waiting_ = 0;      // MayWait objects alive
  bool urgent_ = false;  // a change that may not wait is among changedKeys_
  bool checkpointDue_ = false;
  double changedSince_ = 0;              // on the real clock: the oldest of changedKeys_
  std::optional<double> uncopiedSince_;  // the oldest commit that store.db lacks
};

}  // namespace brawnik
