#pragma once

#include <string>
#include <vector>

#include "social/core/social.h"
#include "support/backend_test.h"

namespace brawnik::social {

class SocialTest : public BackendTest {
 protected:
  static constexpr const char* kMe = "social-me";

  // Runs Social::Init to its end, which is heard as "started" or "start failed: ...".
  void StartClient(TolvaneEnvironment environment = TolvaneEnvironment::Production) {
    Social::Instance().OnInitializeCallback = Hear("started");
    Social::Instance().OnInitializeFailedCallback = HearText("start failed");
    Social::Instance().Init({environment});
    PumpUntilIdle();
  }

  // Callbacks that note their calls: the first as `name`, the second as "`name`: text".
  struct Ear {
    std::vector<std::string>& heard;
    std::string name;

    template <class... Args>
    void operator()(const Args&...) const {
      heard.push_back(name);
    }
  };
  Ear Hear(std::string name) { return {heard_, std::move(name)}; }
  ErrorCallback HearText(std::string name = "error") {
    return [this, name](const std::string& text) { heard_.push_back(name + ": " + text); };
  }

  // What has been heard since the last call, once every request has ended.
  std::vector<std::string> Heard() {
    PumpUntilIdle();
    return HeardSoFar();
  }
  std::vector<std::string> HeardSoFar() { return std::exchange(heard_, {}); }

 private:
  std::vector<std::string> heard_;
};

}  // namespace brawnik::social
