#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/device/display.h"
#include "platform/storage/app_settings.h"

namespace brawnik {

// How a Playtest begins: what is stored, what the remote configuration says, and on which screen.
struct Scenario {
  Scenario& WithMuscle(float muscle);
  Scenario& WithMoney(double money);
  // Owns the lift objects up to that position, and holds the last of them.
  Scenario& AtLevel(int level);
  Scenario& AsGirl();
  Scenario& WithStored(std::string key, std::string text);
  Scenario& WithStored(std::string key, int value);
  Scenario& WithRemote(std::string key, std::string value);
  // Switches off all that comes up unasked: interstitials, offers, mini popups, giants, gifts and the review prompt.
  // A later WithRemote switches one of them on again.
  Scenario& Undisturbed();
  // The player lifts only when tapped.
  Scenario& WithoutIdleLifts() { return WithRemote("idleClickTime", "100000"); }
  // With a renderer, which screenshots need.
  Scenario& Drawn();

  // `remote`, as --remote-config takes it.
  std::string RemoteConfigText() const;

  // Run once, before the first start, when the store and the data folder are there.
  std::vector<std::function<void()>> preparations;
  std::map<std::string, std::string> remote{{"tolvane_minimum_time_to_load_gamescene", "0"}};
  AppSettings settings;
  std::uint64_t seed = 1;
  glm::ivec2 screen{Display::kDesignWidth, Display::kDesignHeight};
  double frameSeconds = 1.0 / 60;
  bool drawn = false;
  bool staysOnLoadingScreen = false;  // a start otherwise runs on until the game scene is up
};

// An empty data folder.
Scenario NewPlayer();
// "Max", who is past the creator, the tutorial and the review prompt.
Scenario ReturningPlayer();

}  // namespace brawnik
