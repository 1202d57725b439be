#pragma once

#include <string>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/runtime/signal.h"

namespace brawnik {

class JsonMapper;

struct SocialButtonData {
  void MapJson(JsonMapper& json);

  std::string name;
  std::string url;
  bool active = false;
  int reward = 0;
};

struct SocialButtonList {
  void MapJson(JsonMapper& json);

  std::vector<SocialButtonData> buttons;
};

// What the SDK's privacy and settings view shows: a service. The scene draws it, again on every `changed`.
class SettingsView {
 public:
  enum class State { Closed, Loading, Ready };

  // The in-game popup is ready at once. Otherwise the view loads until the publisher has sent its links, or failed to.
  void Open();
  void Close();

  State GetState() const { return state_; }
  const std::vector<SocialButtonData>& Links() const { return links_; }

  Signal<> changed;

 private:
  Routine Load();
  void SetState(State state);

  State state_ = State::Closed;
  std::vector<SocialButtonData> links_;
  Running loading_;
};

}  // namespace brawnik
