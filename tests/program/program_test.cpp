/*
 * Starts the real program through env and checks how it answers to flags, bad input and damaged
 * assets. StartDisplay runs a virtual X server and puts its number into display_, which Launch and
 * Xdo hand on, so it has to come before them when a window is wanted.
 */
#include "program_test.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/storage/assets.h"

namespace brawnik {

void ProgramTest::StartDisplay() {
  server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null"});
  // The newline shows that the number is complete: display 12 could otherwise be read as 1. If the
  // server has ended without a number, stoi throws.
  AwaitThat("Xvfb names its display", [this] { return server_->Output().ends_with('\n') || !server_->IsRunning(); });
  display_ = "DISPLAY=:" + std::to_string(std::stoi(server_->Output()));
}

std::unique_ptr<ChildProcess> ProgramTest::Launch(const std::vector<std::string>& flags) const {
  // The options and assignments are for env, which takes them only ahead of the program's name.
  // Starting in / keeps the program from leaning on the test's own working folder.
  std::vector<std::string> command{"-u",     "WAYLAND_DISPLAY",     "-u",    "SDL_VIDEODRIVER", "-C",      "/",
                                   display_, "ALSOFT_DRIVERS=null", program, "--data-dir",      dataFolder};
  // D-Bus and the GL driver keep a little memory to the end. The playtests watch for leaks of our own.
  command.insert(std::ranges::find(command, display_), "ASAN_OPTIONS=detect_leaks=0");
  command.insert(command.end(), flags.begin(), flags.end());
  return std::make_unique<ChildProcess>(command);
}

std::string ProgramTest::Xdo(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {display_, "xdotool"});
  ChildProcess tool{arguments};
  // The exit code is dropped: callers judge by the text alone.
  tool.AwaitExit();
  return tool.Output();
}

namespace {

using testing::HasSubstr;

struct Program : ProgramTest {
  void ExpectRefusal(const std::vector<std::string>& flags, const std::string& cause) {
    const auto game = Launch(flags);
    EXPECT_EQ(game->AwaitExit(), 1) << cause;
    EXPECT_THAT(game->Output(), HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(game->Output(), '\n'), 1) << game->Output();
  }
};

TEST_F(Program, AnswersForHelpAndVersionWithoutTouchingAnything) {
  for (const auto& [flag, answer] : {std::pair{"--help", "--remote-config"}, {"--version", "Brawnik 1."}}) {
    const auto game = Launch({flag});
    EXPECT_EQ(game->AwaitExit(), 0);
    EXPECT_THAT(game->Output(), HasSubstr(answer));
  }
  EXPECT_FALSE(exists(dataFolder));
}

TEST_F(Program, RefusesBadInputWithOneLineThatNamesTheCause) {
  WriteFile(scratch.File("odd.json"), R"({"device": "toaster"})");
  ExpectRefusal({"--turbo"}, "--turbo");
  ExpectRefusal({"--seed", "many"}, "--seed");
  ExpectRefusal({"--settings", scratch.File("absent.json")}, "absent.json");
  ExpectRefusal({"--settings", scratch.File("odd.json")}, "device");
  ExpectRefusal({"--remote-config", scratch.File("absent.json")}, "absent.json");
  for (const char* flag : {"--settings", "--remote-config"}) {
    // This file has no end, so the program has to give up at the limit instead of reading on.
    ExpectRefusal({flag, "/dev/zero"}, "/dev/zero: the file is larger than 4 MB");
  }
  ExpectRefusal({}, "no display");
  {
    // Holds the data folder in this process while the program tries for it. The block lets go of
    // it before the next case.
    const DataFolder firstCopy{dataFolder};
    ExpectRefusal({}, "another copy");
  }
  dataFolder = scratch.File("odd.json") / "below-a-file";
  ExpectRefusal({}, "below-a-file");
}

TEST_F(Program, RefusesToRunOnDamagedAssets) {
  StartDisplay();
  copy(AssetPath(""), scratch.File("assets"), std::filesystem::copy_options::recursive);
  copy(program, scratch.File("brawnik"));
  program = scratch.File("brawnik");
  for (const std::filesystem::path asset : {"data/world.json", "data/ad_units.json", "models/hats/crown.json",
                                            "shaders/sky.frag", "sprites/loading/loading_barbell.svg"}) {
    // One asset is torn at a time and then restored, so each refusal has to name its own file:
    // data/world.json gives "data/world".
    WriteFile(scratch.File("assets") / asset, "{ torn");
    ExpectRefusal({}, asset.parent_path() / asset.stem());
    WriteFile(scratch.File("assets") / asset, ReadAsset(asset.string()));
  }
}

}  // namespace
}  // namespace brawnik
