#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brawnik {

class JsonMapper;

struct KeyValue {
  std::string key;
  std::string value;

  void MapJson(JsonMapper& json);
};

// The block of device, app, session and user facts that opens every request body. Fields are named as on the wire.
// An optional text is null until it is known. A derived body calls BaseData::MapJson first and then maps its own.
struct BaseData {
  // Both need TolvaneCore::Instance, and take the next number of its `eventOrder`.
  void FillBaseData(std::int64_t sessionID);
  void FillBaseDataForCurrentSession();

  void MapJson(JsonMapper& json);

  std::string platform = "android";
  std::optional<std::string> idfa;
  std::optional<std::string> idfv;
  std::optional<std::string> bundle;
  std::optional<std::string> lang;
  std::optional<std::string> app_version;
  std::optional<std::string> build_number;
  std::optional<std::string> device_cpu_arch;
  std::optional<std::string> os_version;
  std::optional<std::string> sdk_version;
  std::optional<std::string> vorrel_version;
  std::optional<std::string> device_model;
  std::optional<std::string> user_tag;
  std::int64_t create_date = 0;
  std::int64_t session_id = 0;
  std::int64_t real_session_id = 0;
  float real_time_since_start_up = 0;
  std::int64_t first_install_time = 0;
  std::int64_t install_time = 0;
  std::string timezone_offset;
  std::optional<std::string> user_id;
  std::optional<std::string> tolvane_id;
  std::string consent_status;
  int order = 0;
  std::vector<KeyValue> mirror_data;
  std::string adid;
  std::string network_name;
  std::string campaign_name;
  std::string adgroup_name;
  std::string creative_name;
  double ua_cost = 0;
  std::optional<std::string> locale;
};

struct SessionData : BaseData {
  static SessionData CreateSessionData();
  std::int64_t GetSessionID() const { return start_time; }
  void MapJson(JsonMapper& json);

  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
};

}  // namespace brawnik
