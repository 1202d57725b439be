/*
 * Drives the settings view through Closed, Loading and Ready, and signals each change. Open either
 * finishes at once or starts Load, which fetches the publisher's links.
 */
#include "services/sdk/settings_view.h"

#include "services/sdk/publisher_request.h"

namespace brawnik {
namespace {

constexpr float kTimeout = 5;

}  // namespace

void SocialButtonData::MapJson(JsonMapper& json) {
  json("name", name);
  json("url", url);
  json("active", active);
  json("reward", reward);
}

void SocialButtonList::MapJson(JsonMapper& json) { json("buttons", buttons); }

void SettingsView::Open() {
  if (state_ != State::Closed) return;
  const auto& answer = TolvaneCore::Instance->openResponse;
  if (answer && answer->internal_config && answer->internal_config->settings_popup_enabled) {
    return SetState(State::Ready);
  }
  SetState(State::Loading);
  loading_ = TolvaneCore::Instance->Start(Load());
}

void SettingsView::Close() {
  // Stopped before the state changes, so that a load still running cannot make a closed view
  // Ready.
  loading_.Stop();
  SetState(State::Closed);
}

Routine SettingsView::Load() {
  Routine request = AskPublisher<SocialButtonList>("/v3/settings", kTimeout, [this](const SocialButtonList& list) {
    links_ = list.buttons;
    // Inactive links are dropped here, so Links() needs no filter.
    std::erase_if(links_, [](const SocialButtonData& link) { return !link.active; });
  });
  co_await request;
  // Reached after a failed request too. The view then opens with the links it already had.
  SetState(State::Ready);
}

void SettingsView::SetState(State state) {
  state_ = state;
  changed();
}

}  // namespace brawnik
