/*
 * Names the JSON fields of a live-ops offer and of the screen layout nested in it. OfferData holds
 * the optional layout, which holds one container and a list of components.
 */
#include "services/sdk/offer_data.h"

#include "platform/storage/json.h"

namespace brawnik {

void ContainerData::MapJson(JsonMapper& json) {
  json("width", width);
  json("height", height);
}

void ComponentData::MapJson(JsonMapper& json) {
  json("type", type);
  json("url", url);
  json("x", x);
  json("y", y);
  json("width", width);
  json("height", height);
  json("characters", characters);
  json("action", action);
  json("font_size", font_size);
  json("animation_url", animation_url);
  json("font_post_script_name", font_post_script_name);
  json("stroke", stroke);
  json("stroke_weight", stroke_weight);
  json("fill", fill);
  json("rotation", rotation);
  json("name", name);
  json("text_align_horizontal", text_align_horizontal);
  json("text_align_vertical", text_align_vertical);
  json("real_w", real_w);
  json("real_h", real_h);
}

void OfferUIData::MapJson(JsonMapper& json) {
  json("container", container);
  json("components", components);
}

void OfferData::MapJson(JsonMapper& json) {
  // These keys are capitalised, unlike the lower-case ones of the layout, and must stay spelled as
  // the service sends them.
  json("Show", Show);
  json("PopUpType", PopUpType);
  json("OfferName", OfferName);
  json("Segment", Segment);
  // The layout is optional, so test that it is present before reading its container or components.
  json("OfferUIData", OfferUIData);
  json("TemplateFields", TemplateFields);
}

}  // namespace brawnik
