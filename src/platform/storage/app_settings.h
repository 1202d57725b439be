#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace brawnik {

class JsonMapper;

// Which of the game's platform branches runs.
enum class DeviceKind { Desktop, Android, IPhone };

// How this copy of the game is deployed: a service. The defaults are an offline game on a desktop.
// The members of a settings file have the names of these fields; docs/services.md describes them.
struct AppSettings {
  // The most that a settings, remote-configuration or authorities file may hold: the largest is a few KB.
  static constexpr std::size_t kMostFileBytes = 4 << 20;

  // Reads the file, if one is named, then takes the secret from BRAWNIK_GAME_SECRET when that is set.
  // Throws a FileError that names the file and the field.
  static AppSettings Load(const std::filesystem::path& file);
  void MapJson(JsonMapper& json);

  DeviceKind device = DeviceKind::Desktop;

  std::string gameId;
  std::string gameSecret;

  // The first two are a scheme and a host ("https://api.example.com"); the others may leave out the scheme.
  std::string publisherHost;
  std::string analyticsHost;
  // These are always spoken to over TLS, so they need no scheme: "social.example.com" or "social.example.com:8443".
  std::string productionSocialHost;
  std::string developmentSocialHost;
  std::string productionChatHost;
  std::string developmentChatHost;
  // Authorities to trust besides the system's.
  std::string caFile;

  std::string storeLink;
  // The attribution tokens of the level milestones, by level.
  std::map<std::string, std::string> milestoneTokens{
      {"10", "lvl010"}, {"20", "lvl020"}, {"30", "lvl030"}, {"40", "lvl040"}, {"50", "lvl050"}};
};

}  // namespace brawnik
