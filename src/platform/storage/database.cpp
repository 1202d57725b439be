#include "platform/storage/database.h"

#include <sqlite3.h>

#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace brawnik {
namespace {

// A commit writes whole pages and waits for no disk, so small pages keep it within a frame's budget.
constexpr const char* kSetUp = "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
constexpr int kOpenPatienceMilliseconds = 2000, kReaderPatienceMilliseconds = 500;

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

// The log is a header of 32 bytes and then frames, each a header of 24 bytes and a page. A frame carries the two salts
// of the log's header, and a running checksum over the log's header and every frame up to and including its own.
// A frame that ends a transaction names the size of the file after it.
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit set: the checksum reads big-endian words
constexpr std::size_t kLogHeaderBytes = 32, kFrameHeaderBytes = 24;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian = true) {
  const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return bigEndian
             ? std::uint32_t{byte[0]} << 24 | std::uint32_t{byte[1]} << 16 | std::uint32_t{byte[2]} << 8 | byte[3]
             : std::uint32_t{byte[3]} << 24 | std::uint32_t{byte[2]} << 16 | std::uint32_t{byte[1]} << 8 | byte[0];
}

struct Checksum {
  std::uint32_t first = 0, second = 0;
  bool operator==(const Checksum&) const = default;
};

Checksum Sum(Checksum sum, std::string_view bytes, bool bigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum.first += Word(bytes, at, bigEndian) + sum.second;
    sum.second += Word(bytes, at + 4, bigEndian) + sum.first;
  }
  return sum;
}

Checksum StoredChecksum(std::string_view header, std::size_t at) { return {Word(header, at), Word(header, at + 4)}; }

// Whether the log holds a committed transaction that cannot be read back. A kill may leave the last transaction
// half written, and frames of earlier rounds of the log follow with other salts: neither was ever committed, and both
// are passed over. So the sign of damage is a commit that checks out beyond a frame that does not.
bool LosesCommits(std::string_view log) {
  if (log.size() <= kLogHeaderBytes) return false;
  const std::uint32_t magic = Word(log, 0), pageSize = Word(log, 8);
  const bool bigEndian = magic & 1;
  const Checksum headerSum = StoredChecksum(log, 24);
  if ((magic & ~1u) != kLogMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 ||
      Sum({}, log.substr(0, 24), bigEndian) != headerSum) {
    return true;
  }
  const std::string_view salts = log.substr(16, 8);
  bool broken = false;
  Checksum before = headerSum;
  for (std::size_t at = kLogHeaderBytes; at + kFrameHeaderBytes + pageSize <= log.size();
       at += kFrameHeaderBytes + pageSize) {
    const std::string_view frame = log.substr(at, kFrameHeaderBytes + pageSize);
    const Checksum sum = Sum(Sum(before, frame.substr(0, 8), bigEndian), frame.substr(kFrameHeaderBytes), bigEndian);
    before = StoredChecksum(frame, 16);
    if (frame.substr(8, 8) != salts || sum != before) {
      broken = true;
    } else if (broken && Word(frame, 4) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(std::filesystem::path file, const char* schema) : file_(std::move(file)) {
  SetDamagedLogAside();
  if (!Open(schema)) {
    SetAside();
    if (!Open(schema)) Fail();
  }
  // What is left of a damaged log is read into the file now, so that its unreadable part is not taken for damage
  // again at the next start.
  try {
    if (!logSetAsideAs_.empty()) Checkpoint(true);
  } catch (const FileError&) {
    // A full disk, say: the log is read again at the next start, and set aside once more.
  }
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

void Database::SetDamagedLogAside() {
  const std::filesystem::path log = file_.string() + "-wal";
  std::error_code absent;
  if (!std::filesystem::exists(log, absent) || !LosesCommits(ReadFile(log))) return;
  logSetAsideAs_ = CopyFileAside(log);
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

bool Database::Checkpoint(bool emptyLog) {
  int logFrames = 0, copiedFrames = 0;
  // Emptying the log waits for other programs to finish their reads, such as a backup's.
  if (emptyLog) sqlite3_busy_timeout(connection_.get(), kReaderPatienceMilliseconds);
  const int result = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr,
                                               emptyLog ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
                                               &logFrames, &copiedFrames);
  sqlite3_busy_timeout(connection_.get(), 0);
  if (result == SQLITE_BUSY) return false;
  if (result != SQLITE_OK) Fail();
  return copiedFrames == logFrames;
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
