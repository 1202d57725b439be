/*
 * Builds the settings in layers: the defaults, then the file's members through MapJson, then the
 * secret from the environment.
 */
#include "platform/storage/app_settings.h"

#include <cstdlib>

#include "platform/storage/files.h"

namespace brawnik {
namespace {

void MapHost(JsonMapper& json, std::string_view key, std::string& host) {
  json(key, host);
  while (host.ends_with('/')) host.pop_back();
  // An empty host is accepted, as it is the default.
  if (!host.empty() && host.find("://") == host.npos) json.Fail(key, "expected a scheme and a host (\"https://...\")");
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& file) {
  AppSettings settings;
  if (!file.empty()) ReadJsonFile(file, settings, kMostFileBytes);
  if (!settings.caFile.empty()) {
    // A relative path counts from the settings file's folder, not the working folder; an absolute
    // one replaces that folder entirely.
    settings.caFile = file.parent_path() / settings.caFile;
    ReadFile(settings.caFile,
             kMostFileBytes);  // Fails here with its name, and not at the first request with a TLS error.
  }
  // Read after the file, so it wins over the file's secret. A variable that is set but empty
  // changes nothing.
  if (const char* secret = std::getenv("BRAWNIK_GAME_SECRET"); secret && *secret) settings.gameSecret = secret;
  return settings;
}

void AppSettings::MapJson(JsonMapper& json) {
  json.Named("device", device, {"desktop", "android", "iphone"});
  json("gameId", gameId);
  // Only ever read, so that settings written out do not contain the secret.
  if (json.Reading()) json("gameSecret", gameSecret);
  MapHost(json, "publisherHost", publisherHost);
  MapHost(json, "analyticsHost", analyticsHost);
  json("productionSocialHost", productionSocialHost);
  json("developmentSocialHost", developmentSocialHost);
  json("productionChatHost", productionChatHost);
  json("developmentChatHost", developmentChatHost);
  json("caFile", caFile);
  json("storeLink", storeLink);
  json("milestoneTokens", milestoneTokens);
}

}  // namespace brawnik
