#include "platform/storage/database.h"

#include <sqlite3.h>

#include <vector>

#include "platform/storage/files.h"

namespace brawnik {
namespace {

// A commit writes whole pages and waits for no disk, so small pages keep it within a frame's budget.
constexpr const char* kSetUp = "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
constexpr int kOpenPatienceMilliseconds = 2000;

void Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement, place, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, place, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  } else {
    sqlite3_bind_null(statement, place);
  }
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
  if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

int RejectUnlessOk(void*, int, char** columns, char**) { return !columns[0] || std::string_view(columns[0]) != "ok"; }

}  // namespace

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(std::filesystem::path file, const char* schema) : file_(std::move(file)) {
  if (Open(schema)) return;
  SetAside();
  if (!Open(schema)) Fail();
}

bool Database::Open(const char* schema) {
  sqlite3* connection = nullptr;
  int result = sqlite3_open(file_.c_str(), &connection);
  connection_.reset(connection);
  if (result != SQLITE_OK) Fail();
  if (sqlite3_db_readonly(connection, "main") == 1) throw FileError(file_, "the file cannot be written");

  sqlite3_busy_timeout(connection, kOpenPatienceMilliseconds);
  result = sqlite3_exec(connection, "PRAGMA quick_check(1)", RejectUnlessOk, nullptr, nullptr);
  if (result == SQLITE_OK) result = sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = sqlite3_exec(connection, schema, nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(connection, 0);

  // A full disk or a lock is no reason to give up a sound file.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ABORT || result == SQLITE_ERROR) {
    return false;
  }
  if (result != SQLITE_OK) Fail();
  return true;
}

void Database::SetAside() {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection_.reset();
  setAsideAs_ = SetFileAside(file_);
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code mayBeAbsent;
    std::filesystem::rename(file_.string() + companion, setAsideAs_.string() + companion, mayBeAbsent);
  }
}

void Database::Run(const char* sql, std::initializer_list<Value> arguments, const RowReader& onRow) {
  sqlite3_stmt* statement = Compiled(sql);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(statement, sqlite3_reset);
  int place = 0;
  for (const Value& argument : arguments) Bind(statement, ++place, argument);

  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<Value> columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) columns.push_back(Column(statement, i));
    onRow(columns);
  }
  if (result != SQLITE_DONE) Fail();
}

void Database::Transaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

sqlite3_stmt* Database::Compiled(const char* sql) {
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    kept.reset(statement);
  }
  return kept.get();
}

void Database::Fail() const { throw FileError(file_, sqlite3_errmsg(connection_.get())); }

}  // namespace brawnik
