/*
 * Takes the chosen shots one by one and writes each as a PNG named after it. A shot with a compose
 * function makes its own picture; any other is played in a fresh Playtest and its screen is saved.
 * One failed shot doesn't stop the rest, but makes the exit status 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/render/image_file.h"
#include "platform/storage/files.h"
#include "shot.h"

using namespace brawnik;

int main(int argc, char** argv) try {
  std::filesystem::path folder;
  std::vector<std::string> names;
  std::pair<int, int> size{Display::kDesignWidth, Display::kDesignHeight};
  bool girl = false;

  CLI::App flags{"Plays the game to each of its screens and writes a picture of it."};
  flags.add_option("folder", folder, "Where the pictures go")->required();
  flags.add_option("names", names, "The screens; all of them by default");
  // "720x1680" is split at the x into 720 and 1680.
  flags.add_option("--size", size, "Of the screen, such as 720x1680")->delimiter('x')->allow_extra_args(false);
  flags.add_flag("--girl", girl, "Play as the girl");
  // Returns from main by itself on --help or a wrong flag.
  CLI11_PARSE(flags, argc, argv);

  std::filesystem::create_directories(folder);
  int failures = 0;
  // A copy, so the size and the girl set below stay out of the catalogue.
  for (auto [name, shot] : Shot::Choose(names)) {
    shot.start.Drawn().screen = {size.first, size.second};
    if (girl) shot.start.AsGirl();
    try {
      // Has to be checked before `play`, which a composed shot may leave null.
      if (shot.compose) {
        WriteFile(folder / (name + ".png"), EncodePng(shot.compose(shot.start)));
        std::printf("%s.png\n", name.c_str());
        continue;
      }
      Playtest game{shot.start};
      shot.play(game);
      game.Screenshot(folder / (name + ".png"));
      std::printf("%s.png\n", name.c_str());
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "screenshots: %s\n", error.what());
  return 1;
}
