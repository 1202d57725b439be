#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace brawnik {

// One SQLite file with a write-ahead log: what a transaction has committed survives the death of the process.
// It lives in the log, next to the file, until a checkpoint copies it into the file. Every failure is a FileError.
class Database {
 public:
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  using RowReader = std::function<void(std::span<Value> columns)>;

  // Runs the `schema` statements. A file that is damaged, or that they do not fit, is set aside and a new one begun.
  Database(std::filesystem::path file, const char* schema);

  // Where the damaged file went; empty when all was well.
  const std::filesystem::path& SetAsideAs() const { return setAsideAs_; }
  // Where a copy of the log went when committed transactions in it could not be read. The file goes on from the last
  // one before the damage. Empty when all was well.
  const std::filesystem::path& LogSetAsideAs() const { return logSetAsideAs_; }

  // `sql` is a literal: its compiled form is kept under its address.
  void Run(const char* sql, std::initializer_list<Value> arguments = {}, const RowReader& onRow = {});
  // All that `work` runs is stored, or none of it.
  void Transaction(const std::function<void()>& work);
  // Copies what the log holds into the file, and with `emptyLog` also empties the log. False when another
  // connection kept a part of it back.
  bool Checkpoint(bool emptyLog);

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  // False when the file is damaged.
  bool Open(const char* schema);
  void SetAside();
  void SetDamagedLogAside();
  sqlite3_stmt* Compiled(const char* sql);
  [[noreturn]] void Fail() const;

  std::filesystem::path file_;
  std::filesystem::path setAsideAs_, logSetAsideAs_;
  std::unique_ptr<sqlite3, Release> connection_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace brawnik
