#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/math.h"
#include "services/sdk/base_data.h"

namespace brawnik {

struct ContainerData {
  void MapJson(JsonMapper& json);

  float width = 0, height = 0;
};

struct ComponentData {
  void MapJson(JsonMapper& json);

  std::string type, url;
  float x = 0, y = 0, width = 0, height = 0;
  std::string characters, action;
  int font_size = 0;
  std::string animation_url, font_post_script_name;
  Color stroke;
  float stroke_weight = 0;
  Color fill;
  float rotation = 0;
  std::string name, text_align_horizontal, text_align_vertical;
  float real_w = 0, real_h = 0;
};

// The layout of an offer screen that the server defines.
struct OfferUIData {
  void MapJson(JsonMapper& json);

  ContainerData container;
  std::vector<ComponentData> components;
};

// The live-ops service's answer to whether an offer should be shown.
struct OfferData {
  void MapJson(JsonMapper& json);

  bool Show = false;
  int PopUpType = 0;
  std::string OfferName;
  std::string Segment;
  std::optional<brawnik::OfferUIData> OfferUIData;
  std::vector<KeyValue> TemplateFields;
};

}  // namespace brawnik
