/*
 * Tests what reaches the disk and what is left after restarts, kills, a full disk and damaged
 * files. Restart puts a new runtime over the same folder and gathers its log lines in notices.
 * Store writes are collected during a frame and committed together, or later when they are marked
 * as able to wait, so tests look at the files or through a second database connection to see what
 * is really stored. The kill tests play in a child process and open the folder once that process
 * is dead. Records, plain files and settings are covered at the end.
 */
#include "platform/storage/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

#include "platform/storage/app_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/database.h"
#include "platform/storage/disk_queue.h"
#include "platform/storage/files.h"
#include "platform/storage/records.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// While it lives, no file can grow: what a full disk looks like.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Just the soft limit drops to 0. The hard limit stays, or the destructor could not raise the
    // soft one again.
    const rlimit none{0, usual_.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_;
};

class Storage : public testing::Test {
 protected:
  void Restart() {
    // The old runtime is destroyed before the new one is built. This is needed because a folder
    // still in use is refused, and it also lets the old one store what it had left.
    runtime.emplace().Install<DataFolder>(folder);
    runtime->log.OnLine.Connect([this](LogLevel, const std::string& line) { notices.push_back(line); });
  }

  // What another program finds in the file, without the game's help.
  static std::optional<std::int64_t> OnDisk(const std::filesystem::path& file, const std::string& key) {
    // Stays empty when the key has no row, so a missing value differs from a stored 0.
    std::optional<std::int64_t> value;
    Database(file, "").Run("SELECT value FROM kv WHERE key = ?", {key},
                           [&](std::span<Database::Value> row) { value = std::get<std::int64_t>(row[0]); });
    return value;
  }

  static void Lift(int muscle) {
    // Marks the writes made while it lives as able to wait, here just the one below.
    const Store::MayWait lifting;
    Store::SetInt("muscle", muscle);
  }

  // Members are destroyed in reverse order, so the runtime closes while the folder and the notices
  // it adds to still exist.
  DataFolder scratch;
  const std::filesystem::path folder = scratch.File("data"), file = folder / "store.db", log = folder / "store.db-wal";
  std::vector<std::string> notices;
  std::optional<TestRuntime> runtime;
};

TEST_F(Storage, ValuesAndDeletionsSurviveARestart) {
  // The length is given because the text holds a zero byte, where a plain literal would end. The
  // quote and the byte that is not UTF-8 must come back unchanged too.
  const std::string awkward("a'\0\xff", 4);
  Restart();
  Store::SetInt("gone", 1);
  // Commits "gone", so that the deletion below has to reach the file and does not merely cancel a
  // write still in memory.
  runtime->Frames();
  Store::SetInt("level", -7);
  Store::SetFloat("muscle", 0.1f);
  Store::SetText("name", awkward);
  // Must stay a text: read as a number it would come back as 12.
  Store::SetText("digits", "0012");
  Store::Delete("gone");

  Restart();
  EXPECT_EQ(Store::GetInt("level"), -7);
  EXPECT_EQ(Store::GetFloat("muscle"), 0.1f);
  EXPECT_EQ(Store::GetText("name"), awkward);
  EXPECT_EQ(Store::GetText("digits"), "0012");
  EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(Storage, AnUnusableValueReadsAsTheFallback) {
  Restart();
  Store::SetFloat("nan", NAN);
  // Puts the table and the first value into the file before a second connection adds its rows.
  Store::Flush();
  // In SQLite 9e999 becomes infinity; 1e300 is a number too large for a float, and 1 << 40 one too
  // large for an int. '5' is a text and is not turned into a number.
  Database(file, "INSERT INTO kv VALUES('inf', 9e999), ('wide', 1e300), ('long', 1 << 40), ('text', '5')");

  Restart();
  // "long" is missing from this list because 1 << 40 still fits the range of a float.
  for (const char* key : {"nan", "inf", "wide", "text"}) EXPECT_EQ(Store::GetFloat(key, 3), 3) << key;
  for (const char* key : {"nan", "wide", "long", "text"}) EXPECT_EQ(Store::GetInt(key, 3), 3) << key;
  EXPECT_EQ(Store::GetText("long", "none"), "none");
}

TEST_F(Storage, AFrameThatChangesNothingWritesNothing) {
  Restart();
  Store::SetInt("level", 1);
  runtime->Frames();
  // A commit in this mode appends to the log, so an unchanged log shows that nothing was written.
  const std::string journal = ReadFile(folder / "store.db-wal");
  Store::SetInt("level", 1);
  Store::Delete("absent");
  runtime->Frames(3);
  EXPECT_EQ(ReadFile(folder / "store.db-wal"), journal);
}

TEST_F(Storage, WritesThatMayWaitGoWithinASecondOrWithTheNextOther) {
  Restart();
  Store::SetInt("money", 1);
  runtime->Frames();
  const std::string written = ReadFile(log);
  Lift(1);
  // Stops 0.05 s short of the longest wait, when the log must still be untouched; the 0.1 s that
  // follow carry the write past it.
  runtime->Run(Store::kMostWaitSeconds - 0.05);
  // Compared with EXPECT_TRUE so that a failure does not print the bytes of the log.
  EXPECT_TRUE(ReadFile(log) == written) << "the log was written";
  runtime->Run(0.1);
  EXPECT_EQ(OnDisk(file, "muscle"), 1);

  Lift(2);
  // A write that may not wait takes the waiting one along in the same frame, so the two cannot
  // come apart.
  Store::SetInt("money", 2);
  runtime->Frames();
  EXPECT_EQ(OnDisk(file, "muscle"), 2);

  const std::function<void()> moments[] = {[&] { runtime->SetFocused(false); }, [&] { runtime->SetPaused(true); },
                                           [&] { runtime->Quit(); }};
  int muscle = 3;
  for (const auto& moment : moments) {
    Lift(muscle);
    // No frame runs before the check, so the moment itself must write what was waiting.
    moment();
    EXPECT_EQ(OnDisk(file, "muscle"), muscle++);
  }
}

TEST_F(Storage, APauseAQuitOrAMinuteOfPlayLeaveEverythingInTheFileItself) {
  const std::pair<const char*, std::function<void()>> moments[] = {{"a pause", [&] { runtime->SetPaused(true); }},
                                                                   {"a quit", [&] { runtime->Quit(); }},
                                                                   {"a minute of play", [&] { runtime->Run(60); }}};
  const std::filesystem::path backup = scratch.File("backup.db");
  // Grows with each round, so that a value left by the round before cannot pass for the new one.
  int value = 0;
  for (const auto& [moment, happen] : moments) {
    Restart();
    Store::SetInt("money", ++value);
    runtime->Frames();
    Lift(value);
    happen();
    // A backup that takes the file and leaves its log behind.
    std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing);
    // The copy was taken while the runtime was still up, so its closing cannot have moved the log
    // into the file. What the copy holds was there because of the moment itself.
    EXPECT_EQ(OnDisk(backup, "money"), value) << moment;
    EXPECT_EQ(OnDisk(backup, "muscle"), value) << moment;
    runtime.reset();
  }
}

TEST_F(Storage, ADamagedLogIsSetAsideAndPlayGoesOnFromBeforeTheDamage) {
  const auto playAndDie = [this] {
    Restart();
    Store::SetInt("saved", 1);
    // The pause moves "saved" from the log into the file itself, so damage to the log cannot reach
    // it. The five frames after it stay in the log, one transaction each.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    for (int frame = 1; frame <= 5; ++frame) {
      Store::SetInt("late", frame);
      runtime->Frames();
    }
    raise(SIGKILL);
  };
  // The statement runs in a child process, whose death leaves the file and its log just as they
  // were at the kill.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  const std::string stored = ReadFile(file), written = ReadFile(log);
  std::string flipped = written;
  // SQLite's log starts with a header of 32 bytes and puts 24 more before each page, so this bit
  // lies in page data. It breaks that page's checksum, and SQLite reads nothing from there on,
  // hence 0 for "late".
  flipped[32 + 24 + 500] ^= 1;  // in the first page of the log

  struct Case {
    const char* name;
    std::string log;
    int late;
    bool setAside;
  };
  // A kill can tear the last transaction, which was never committed.
  const Case cases[] = {{"torn at the end", written.substr(0, written.size() - 100), 4, false},
                        {"damaged", flipped, 0, true}};
  // Cutting 100 bytes spoils the last page and with it the fifth transaction, so "late" reads 4.
  // That is an ordinary trace of a kill and calls for no notice, while the damaged log is kept
  // under another name.
  for (const auto& [name, bytes, late, setAside] : cases) {
    WriteFile(file, stored);
    WriteFile(log, bytes);
    // This index describes the log as it was. SQLite builds it anew from the bytes just written.
    std::filesystem::remove(folder / "store.db-shm");
    notices.clear();
    Restart();
    EXPECT_EQ(Store::GetInt("saved"), 1) << name;
    EXPECT_EQ(Store::GetInt("late"), late) << name;
    const std::filesystem::path aside = Service<Store>().LogSetAsideAs();
    if (setAside) {
      ASSERT_NE(aside, "") << name;
      EXPECT_TRUE(ReadFile(aside) == bytes);
      EXPECT_THAT(notices, ElementsAre(HasSubstr(aside.string())));
    } else {
      EXPECT_EQ(aside, "") << name;
      EXPECT_THAT(notices, IsEmpty()) << name;
    }
    // Told once: what was left of it is in the file now.
    runtime.reset();
    notices.clear();
    Restart();
    EXPECT_THAT(notices, IsEmpty()) << name;
    EXPECT_EQ(Store::GetInt("late"), late) << name;
    runtime.reset();
  }
}

TEST_F(Storage, AProcessKilledBetweenTwoWritesOfAFrameStoresNeither) {
  const auto sellAndDie = [this] {
    Restart();
    Store::SetInt("money", 0);
    Store::SetInt("muscle", 120);
    runtime->Frames();
    // Half of a sale: the money has come but the muscle is not yet taken. The kill comes before
    // the frame ends, so the commit with 0 and 120 must be what remains.
    Store::SetInt("money", 120);
    raise(SIGKILL);
  };
  EXPECT_EXIT(sellAndDie(), testing::KilledBySignal(SIGKILL), "");

  Restart();
  // The fallback of -1 tells a stored 0 from a missing value.
  EXPECT_EQ(Store::GetInt("money", -1), 0);
  EXPECT_EQ(Store::GetInt("muscle"), 120);
}

TEST_F(Storage, AProcessKilledWhileItCommitsStoresWholeFrames) {
  for (int round = 0; round < 10; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
      Restart();
      for (int frame = 1;; ++frame) {
        Store::SetInt("first", frame);
        // The long text makes a commit span more than a few bytes, and its last digits name the
        // frame, so they must match "first" if frames are stored whole.
        Store::SetText("last", std::string(3000, '.') + std::to_string(frame));
        runtime->Frames();
        // Tells the parent that the first frame is stored: closing the last writing end gives its
        // read the end of the file.
        if (frame == 1) close(ready[1]);
      }
    }
    // The parent holds a writing end too. While it stayed open, the read below would not return.
    close(ready[1]);
    char nothing;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // From 0 to 3330 microseconds over the ten rounds, so the kills fall at different points of a
    // commit.
    usleep(370 * round);
    kill(game, SIGKILL);
    // The folder counts as in use until the process is gone, so Restart has to wait for that.
    waitpid(game, nullptr, 0);

    Restart();
    EXPECT_EQ(Store::GetText("last").substr(3000), std::to_string(Store::GetInt("first")));
    // The next fork must not carry an open database into the child, which SQLite does not allow.
    runtime.reset();
  }
}

// Runs frames in real time, lifts in every one and sells in every hundredth, until a kill that comes at any moment.
// A lift may wait a second at most, and a sale, which hands the muscle to the money, not at all. The wait ends with the
// first frame that ends 0.8 s after the lift, so on a machine so busy that a frame takes more than 0.2 s, that frame
// may take it past the second.
TEST_F(Storage, AKillLosesUnderASecondOfLiftingAndNoSale) {
  const auto now = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  // The fixed seed repeats the same waits in every run.
  std::minstd_rand dice{5};
  for (int round = 0; round < 4; ++round) {
    int lifts[2];
    ASSERT_EQ(pipe(lifts), 0);
    const pid_t game = fork();
    if (game == 0) {
      close(lifts[0]);
      Restart();
      double stepped = now();
      for (int frame = 1;; ++frame) {
        const double lifted = now();
        {
          // The mark ends with this block, so the sale below is an ordinary write.
          const Store::MayWait lifting;
          Store::SetText("lifted", std::to_string(lifted));
          Store::SetInt("muscle", Store::GetInt("muscle") + 1);
          Store::SetInt("frame", frame);
        }
        if (frame % 100 == 0) {
          // A sale moves muscle to money, so their sum stays equal to the number of frames played.
          // The check after the kill rests on this.
          Store::SetInt("money", Store::GetInt("money") + Store::GetInt("muscle"));
          Store::SetInt("muscle", 0);
        }
        // Sent before the frame is stepped, so the parent learns of lifts that may not have been
        // stored. What is in the pipe outlives the kill.
        if (write(lifts[1], &lifted, sizeof lifted) != sizeof lifted) _exit(1);
        usleep(16'000);
        const double time = now();
        // Steps by the real time since the last step; exchange hands out the old time and keeps
        // the new one.
        runtime->Step(time - std::exchange(stepped, time));
      }
    }
    close(lifts[1]);
    // The kill's moment is counted from the first lift, so a slow start on a busy machine cannot leave nothing lifted.
    std::vector<double> made;
    double first = 0;
    ASSERT_EQ(read(lifts[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    made.push_back(first);
    // Between 0.5 and 4 seconds after the first lift.
    usleep(500'000 + dice() % 3'500'000);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // Reads what the child had sent by its end. The loop stops because the parent closed its own
    // writing end above.
    for (double lifted; read(lifts[0], &lifted, sizeof lifted) == sizeof lifted;) made.push_back(lifted);
    close(lifts[0]);

    Restart();
    // The last frame begun may not have ended, so its sale does not count as stored: 250 begun
    // frames give 200, but 200 give 100.
    const int begun = static_cast<int>(made.size()), lastSale = (begun - 1) / 100 * 100;
    EXPECT_EQ(Store::GetInt("money") + Store::GetInt("muscle"), Store::GetInt("frame"));
    EXPECT_GE(Store::GetInt("frame"), lastSale);
    // With nothing stored yet, the loss is counted from the first lift.
    const double lastStored = Store::Has("lifted") ? std::stod(Store::GetText("lifted")) : made.front();
    double longestFrame = 0;
    for (std::size_t frame = 1; frame < made.size(); ++frame)
      longestFrame = std::max(longestFrame, made[frame] - made[frame - 1]);
    EXPECT_LE(made.back() - lastStored, std::max(1.0, 0.8 + longestFrame)) << "the longest frame took " << longestFrame;
    runtime.reset();
    // Each round starts from an empty store, since its sums are compared with its own frame
    // numbers.
    std::filesystem::remove_all(folder);
  }
}

TEST_F(Storage, AFailedCommitIsReportedOnceAndItsWritesAreKept) {
  Restart();
  DiskQueue& queue = runtime->Install<DiskQueue>(folder / "queue.db");
  Store::SetInt("money", 5);
  queue.Push("sale");
  {
    const FullDisk full;
    // Three failing frames must still lead to one notice from the queue and one from the store.
    runtime->Frames(3);
  }
  EXPECT_NE(Service<Store>().SaveProblem(), "");
  EXPECT_EQ(Store::GetInt("money"), 5);
  // The kept writes are tried again with the next frame, which also clears the problem.
  runtime->Frames();
  EXPECT_EQ(Service<Store>().SaveProblem(), "");
  EXPECT_EQ(queue.Front(), "sale");
  EXPECT_THAT(notices, ElementsAre(HasSubstr("queue cannot"), HasSubstr("cannot be saved"), HasSubstr("saved again")));

  Restart();
  EXPECT_EQ(Store::GetInt("money"), 5);
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndNeverOverAnEarlierOne) {
  Restart();
  // Enough text to fill several pages, so that the half file below has a true header but lacks
  // pages.
  for (int i = 0; i < 100; ++i) Store::SetText(std::to_string(i), std::string(200, 'x'));
  // Closes the store first, so that the file holds everything when it is read.
  runtime.reset();
  const std::string whole = ReadFile(file);
  // A sound database whose kv table has the wrong columns, which shows up only when the table is
  // used.
  Database(folder / "other.db", "CREATE TABLE kv(name, colour)");
  const std::string damaged[] = {"this is not a database", whole.substr(0, whole.size() / 2),
                                 ReadFile(folder / "other.db")};

  std::vector<std::string> kept;
  for (const std::string& bytes : damaged) {
    WriteFile(file, bytes);
    Restart();
    Store::SetInt("level", 1);
    runtime->Frames();
    EXPECT_EQ(Service<Store>().SaveProblem(), "");
    EXPECT_THAT(notices.back(), HasSubstr(Service<Store>().SetAsideAs()));
    kept.push_back(Service<Store>().SetAsideAs());
    runtime.reset();
  }
  // Compared after the last round, so a file set aside later over an earlier one would show.
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadFile(kept[i]), damaged[i]);
}

TEST_F(Storage, ADamagedRecordIsKeptAsideAndLeavesTheBuiltInValueWhole) {
  Restart();
  std::vector<int> prices{1, 2};
  // A record that does not exist also gives false, but it is not damage and nothing is set aside.
  EXPECT_FALSE(LoadRecord("Prices", prices));
  EXPECT_FALSE(Store::Has("Prices_Damaged"));

  // The first entry is valid and the second is not. The 7 must not reach prices, so the value may
  // change only once the whole record has been read.
  Store::SetText("Prices", R"([7,"x"])");
  EXPECT_FALSE(LoadRecord("Prices", prices));
  EXPECT_THAT(prices, ElementsAre(1, 2));
  SaveRecord("Prices", prices);
  EXPECT_TRUE(LoadRecord("Prices", prices));
  // Saving replaced the record itself, but the damaged text is still under its own key.
  EXPECT_EQ(Store::GetText("Prices_Damaged"), R"([7,"x"])");
}

TEST_F(Storage, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
  Restart();
  EXPECT_THAT([&] { DataFolder second(folder); }, ThrowsMessage<FileError>(HasSubstr("already running")));
  // A path cannot lead through a plain file, and "lock" in the folder is one.
  EXPECT_THAT([&] { DataFolder under(folder / "lock/data"); },
              ThrowsMessage<FileError>(HasSubstr("cannot be written")));
}

TEST_F(Storage, AFileThatCannotBeWrittenWholeStaysAsItWas) {
  const auto skin = folder / "Skins/a.jpg";
  // Also makes the missing folder Skins.
  WriteFile(skin, "old");
  {
    const FullDisk full;
    EXPECT_THROW(WriteFile(skin, "new"), FileError);
  }
  EXPECT_EQ(ReadFile(skin), "old");
  // One entry means that the failed write left no half-made file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(skin.parent_path()), {}), 1);
}

TEST_F(Storage, SettingsComeFromTheFileAndTheSecretFromTheEnvironment) {
  const auto settingsFile = folder / "settings.json";
  WriteFile(settingsFile, R"({"device":"iphone","analyticsHost":"https://a.example/","gameSecret":"filed"})");
  setenv("BRAWNIK_GAME_SECRET", "hidden", 1);
  const AppSettings settings = AppSettings::Load(settingsFile);
  unsetenv("BRAWNIK_GAME_SECRET");
  EXPECT_EQ(settings.device, DeviceKind::IPhone);
  // The slash at the end was dropped.
  EXPECT_EQ(settings.analyticsHost, "https://a.example");
  EXPECT_EQ(settings.gameSecret, "hidden");

  // Each mistake must name its file, and its field where there is one. /dev/zero has no end, so
  // the reader must stop at its limit. In the last text the broken part is the secret itself,
  // which the message may not repeat.
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"device":"toaster"})", "settings.json: device:"},
      {R"({"publisherHost":"a.example"})", "settings.json: publisherHost:"},
      {R"({"caFile":"absent.pem"})", "absent.pem: No such file"},
      {R"({"caFile":"/dev/zero"})", "/dev/zero: the file is larger than 4 MB"},
      {R"({"gameSecret":"hidden)", "settings.json: parse error"}};
  for (const auto& [text, message] : mistakes) {
    WriteFile(settingsFile, text);
    EXPECT_THAT([&] { AppSettings::Load(settingsFile); },
                ThrowsMessage<FileError>(testing::AllOf(HasSubstr(message), testing::Not(HasSubstr("hidden")))));
  }
  EXPECT_THAT([] { AppSettings::Load("/dev/zero"); }, ThrowsMessage<FileError>(HasSubstr("larger than 4 MB")));
}

}  // namespace
}  // namespace brawnik
