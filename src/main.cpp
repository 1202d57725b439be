/*
 * Starts the game from the command line. The flags are read first, then turned into app options,
 * and the app is stepped by the desktop's loop until that returns. Standard exceptions from any of
 * these stages end up in main, which prints the message and returns a failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <random>

#include "platform/desktop/desktop.h"
#include "platform/device/device_facts.h"
#include "platform/render/image_file.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "scenes/app.h"

namespace brawnik {
namespace {

constexpr const char* kTitle = "Brawnik";
constexpr int kIconSize = 128;

struct Flags {
  std::string dataFolder, settingsFile, remoteConfigFile;
  // Differs from run to run unless --seed overwrites it.
  std::uint64_t seed = std::random_device{}();
};

// Gives nothing when the flags asked only for the help or the version.
std::optional<Flags> ReadFlags(int count, char** arguments) {
  Flags flags;
  CLI::App parser{"Brawnik: lift, grow, sell your muscle, and lift something heavier.", "brawnik"};
  parser.add_option("--data-dir", flags.dataFolder, "Where progress is kept (default: the XDG data folder)")
      ->type_name("DIR");
  parser.add_option("--settings", flags.settingsFile, "Hosts, game id and device, as JSON")->type_name("FILE");
  parser.add_option("--remote-config", flags.remoteConfigFile, "Tuning that holds over the server's, as JSON")
      ->type_name("FILE");
  parser.add_option("--seed", flags.seed, "Makes chance repeatable")->type_name("N");
  parser.set_version_flag("--version", fmt::format("{} {}", kTitle, DeviceFacts::AppVersion()));
  try {
    // CLI11 reports a request for the help or the version by throwing Success, which is caught
    // here. A wrong flag throws another error type, which passes through to main and ends the
    // program with a failure.
    parser.parse(count, arguments);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  }
  return flags;
}

AppOptions OptionsFrom(const Flags& flags) {
  AppOptions options{.settings = AppSettings::Load(flags.settingsFile), .runtime = {.seed = flags.seed}};
  // An empty path counts as no flag, so the user's default folder is used.
  options.dataFolder = flags.dataFolder.empty() ? DataFolder::UserDefault() : std::filesystem::path{flags.dataFolder};
  // Without the flag the option keeps its default instead of being read from an empty path.
  if (!flags.remoteConfigFile.empty())
    options.remoteConfig = ReadFile(flags.remoteConfigFile, AppSettings::kMostFileBytes);
  return options;
}

void Play(const Flags& flags) {
  App app{OptionsFrom(flags)};
  Desktop& desktop = Desktop::Install(kTitle, LoadSvgAsset("sprites/interface/muscle.svg", kIconSize));
  app.Start();
  // The loop's callback borrows app by reference, so app has to live until Run returns.
  desktop.Run([&](double seconds) { app.Step(seconds); });
}

}  // namespace
}  // namespace brawnik

int main(int count, char** arguments) {
  try {
    // After the help or the version there are no flags, so nothing is played and the exit still
    // counts as a success.
    if (const auto flags = brawnik::ReadFlags(count, arguments)) brawnik::Play(*flags);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brawnik: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
