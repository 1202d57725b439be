/*
 * Pushes and changes to the front gather in memory until Commit writes them in one transaction,
 * then loads the next row if the front was popped. ReadFront sets frontId_ together with front_,
 * so that an update or delete reaches the right row. New rows get rising ids, and the lowest id is
 * the front.
 */
#include "platform/storage/disk_queue.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"

namespace brawnik {
namespace {

// The SELECT fails on an existing table that has no entry column, which makes Database set the
// file aside.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS queue(id INTEGER PRIMARY KEY, entry TEXT NOT NULL);"
    "SELECT rowid, entry FROM queue LIMIT 1";

}  // namespace

DiskQueue::DiskQueue(const std::filesystem::path& file) : database_(file, kSchema) {
  if (const auto& aside = database_.SetAsideAs(); !aside.empty()) {
    Log::Notice(fmt::format("{} was damaged. It is kept as {}.", file.string(), aside.string()));
  }
  ReadFront();
  Runtime::Current().At(Phase::Commit).Connect(*this, [this] { Commit(); });
}

DiskQueue::~DiskQueue() { Commit(); }

void DiskQueue::ReplaceFront(std::string text) {
  front_ = std::move(text);
  frontChanged_ = true;
}

void DiskQueue::Pop() {
  front_.reset();
  frontChanged_ = true;
}

void DiskQueue::Commit() {
  if (pushed_.empty() && !frontChanged_) return;
  try {
    database_.Transaction([this] { WriteChanges(); });
    // Cleared before ReadFront, so that a failed read cannot make the next Commit store the same
    // texts twice.
    pushed_.clear();
    frontChanged_ = failing_ = false;
    if (!front_) ReadFront();
  } catch (const FileError& error) {
    if (!std::exchange(failing_, true)) Log::Notice(fmt::format("A queue cannot be saved for now: {}", error.what()));
  }
}

void DiskQueue::WriteChanges() {
  if (frontChanged_ && front_) database_.Run("UPDATE queue SET entry = ? WHERE rowid = ?", {*front_, frontId_});
  if (frontChanged_ && !front_) database_.Run("DELETE FROM queue WHERE rowid = ?", {frontId_});
  for (const std::string& text : pushed_) database_.Run("INSERT INTO queue(entry) VALUES(?)", {text});
}

void DiskQueue::ReadFront() {
  // Joining with '' turns a number or null into text, on which std::get would otherwise throw.
  // Without rows, front_ stays empty.
  database_.Run("SELECT rowid, '' || ifnull(entry, '') FROM queue ORDER BY rowid LIMIT 1", {},
                [this](std::span<Database::Value> row) {
                  frontId_ = std::get<std::int64_t>(row[0]);
                  front_ = std::move(std::get<std::string>(row[1]));
                });
}

}  // namespace brawnik
