#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"

namespace brawnik {

struct AppOptions {
  std::filesystem::path dataFolder;
  AppSettings settings;
  std::string remoteConfig;  // JSON that stands in for the server's; may be empty
  RuntimeOptions runtime;
};

// One run of the game, whatever the backend. Make it, install the backend's services (renderer, sound), call Start,
// and then Step once a frame.
class App {
 public:
  static constexpr int kLoadingScene = 0;
  static constexpr int kGameScene = 1;

  // Throws a FileError when the data folder cannot be used.
  explicit App(AppOptions options);

  // The loading scene appears with the next frame.
  void Start();
  // Throws what kept a scene from being built, such as an unreadable asset.
  void Step(double realSeconds);

  Runtime runtime;

 private:
  std::string remoteConfig_;
};

}  // namespace brawnik
