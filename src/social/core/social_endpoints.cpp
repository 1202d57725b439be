/*
 * Builds the address tables from the hosts in the settings and fills placeholders in them. Hosts
 * are reduced to a bare form first, because the constructor adds the scheme itself.
 */
#include "social/core/social_endpoints.h"

#include "platform/net/encoding.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"

namespace brawnik::social {
namespace {

// "https://host:port/" and "host:port" name the same host.
std::string BareHost(std::string_view setting) {
  if (const std::size_t schemeEnd = setting.find("://"); schemeEnd != setting.npos)
    setting.remove_prefix(schemeEnd + 3);
  while (setting.ends_with('/')) setting.remove_suffix(1);
  return std::string(setting);
}

}  // namespace

SocialEndpoints::SocialEndpoints(std::string_view socialHost, std::string_view chatHost)
    : HealthCheckEp("https://" + BareHost(socialHost)), ChatEp("wss://" + BareHost(chatHost) + "/chat_server/api/v1") {}

SocialConst::SocialConst()
    : SocialEndpoints(Service<AppSettings>().productionSocialHost, Service<AppSettings>().productionChatHost) {}

SocialConstDev::SocialConstDev()
    : SocialEndpoints(Service<AppSettings>().developmentSocialHost, Service<AppSettings>().developmentChatHost) {}

// The placeholder must occur in the endpoint: otherwise rfind gives npos and replace throws
// std::out_of_range. If it occurs twice, the last one is filled.
std::string WithPlaceholder(std::string endpoint, std::string_view placeholder, std::string_view value) {
  return endpoint.replace(endpoint.rfind(placeholder), placeholder.size(), PercentEncode(value));
}

}  // namespace brawnik::social
