/*
 * Fills the base block of a request body from the device, the clock and TolvaneCore, and maps it
 * to JSON. Filling copies the values as they are at that moment, so a later change in the core
 * does not reach a body already filled. A new SessionData uses its own start time as the session
 * id, while FillBaseDataForCurrentSession takes the id from the core's current session.
 */
#include "services/sdk/base_data.h"

#include "platform/device/device_facts.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/json.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/utils.h"
#include "services/sdk/version.h"

namespace brawnik {
namespace {

// An empty id counts as not known, and becomes null instead of an empty text.
std::optional<std::string> IfKnown(const std::string& id) { return id.empty() ? std::nullopt : std::optional{id}; }

}  // namespace

void KeyValue::MapJson(JsonMapper& json) {
  json("key", key);
  json("value", value);
}

void BaseData::FillBaseData(std::int64_t sessionID) {
  const DeviceFacts& device = Service<DeviceFacts>();
  bundle = DeviceFacts::kBundle;
  app_version = DeviceFacts::AppVersion();
  sdk_version = vorrel_version = VersionCheckUtils::VorrelVersion;
  device_cpu_arch = Utils::GetDeviceCpuArch();
  os_version = device.operatingSystem;
  device_model = device.model;
  locale = device.locale;
  lang = Utils::GetLanguageCode(device.locale);

  create_date = Utils::Timestamp();
  session_id = sessionID;
  real_time_since_start_up = static_cast<float>(Clock::RealTime());
  timezone_offset = Utils::FormatUtcOffset(Clock::Now().Local().offsetMinutes);
  user_tag = RemoteConfig::GetInstance().GetTag();

  TolvaneCore& core = *TolvaneCore::Instance;
  idfa = IfKnown(core.idfa);
  idfv = IfKnown(core.idfv);
  build_number = core.buildNumber;
  real_session_id = core.realSessionId;
  first_install_time = core.firstInstallTime;
  install_time = core.installTime;
  user_id = tolvane_id = IfKnown(core.userId);
  consent_status = core.consentStatus;
  // The number is used up by filling, not by sending: with eventOrder at 7, this body gets 7 and
  // the next one 8.
  order = core.eventOrder++;
  mirror_data = core.mirrorData;
  adid = core.attributionId;
  network_name = core.networkName;
  campaign_name = core.campaignName;
  adgroup_name = core.adGroupName;
  creative_name = core.creativeName;
  ua_cost = core.uaCost;
}

void BaseData::FillBaseDataForCurrentSession() { FillBaseData(TolvaneCore::Instance->GetCurrentSession().start_time); }

void BaseData::MapJson(JsonMapper& json) {
  // The names are the wire format and are listed by hand; a new field of BaseData stays out of the
  // body until it has a line here.
  json("platform", platform);
  json("idfa", idfa);
  json("idfv", idfv);
  json("bundle", bundle);
  json("lang", lang);
  json("app_version", app_version);
  json("build_number", build_number);
  json("device_cpu_arch", device_cpu_arch);
  json("os_version", os_version);
  json("sdk_version", sdk_version);
  json("vorrel_version", vorrel_version);
  json("device_model", device_model);
  json("user_tag", user_tag);
  json("create_date", create_date);
  json("session_id", session_id);
  json("real_session_id", real_session_id);
  json("real_time_since_start_up", real_time_since_start_up);
  json("first_install_time", first_install_time);
  json("install_time", install_time);
  json("timezone_offset", timezone_offset);
  json("user_id", user_id);
  json("tolvane_id", tolvane_id);
  json("consent_status", consent_status);
  json("order", order);
  json("mirror_data", mirror_data);
  json("adid", adid);
  json("network_name", network_name);
  json("campaign_name", campaign_name);
  json("adgroup_name", adgroup_name);
  json("creative_name", creative_name);
  json("ua_cost", ua_cost);
  json("locale", locale);
}

SessionData SessionData::CreateSessionData() {
  SessionData session;
  session.start_time = Utils::Timestamp();
  // The start time is passed in directly, as the core's current session need not be this one.
  // end_time stays 0 here.
  session.FillBaseData(session.start_time);
  return session;
}

void SessionData::MapJson(JsonMapper& json) {
  // MapJson is not virtual and this one hides the base's, so the base block has to be mapped by an
  // explicit call.
  BaseData::MapJson(json);
  json("start_time", start_time);
  json("end_time", end_time);
}

}  // namespace brawnik
