#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/handle.h"
#include "platform/storage/database.h"

namespace brawnik {

// The key-value store, store.db in the data folder: a service, reached through its static functions.
//
// A write is visible at once. The writes of a frame reach the disk together at its end, and on pause, quit and Flush;
// writing the value a key already has costs nothing. When a commit fails the writes are kept and tried again.
// A value of another type, out of range or not finite reads as the fallback.
class Store : public Tracked {
 public:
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
  // Why the last commit failed; empty when it did not.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  template <class T>
  static const T* Find(std::string_view key);
  void Set(std::string_view key, Database::Value value);
  void Commit();

  Database database_;
  std::map<std::string, Database::Value, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
  std::string saveProblem_;
};

}  // namespace brawnik
