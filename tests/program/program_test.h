#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "child_process.h"
#include "platform/storage/data_folder.h"

namespace brawnik {

// Runs the real program, silent, on a data folder of its own.
class ProgramTest : public testing::Test {
 protected:
  // Without this the program finds no display.
  void StartDisplay();
  std::unique_ptr<ChildProcess> Launch(const std::vector<std::string>& flags = {}) const;
  // Runs xdotool on that display and gives what it printed.
  std::string Xdo(std::vector<std::string> arguments) const;

  const DataFolder scratch;
  std::filesystem::path dataFolder = scratch.File("data");
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brawnik");

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_ = "DISPLAY=";
};

}  // namespace brawnik
