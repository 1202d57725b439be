#pragma once

#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace brawnik {

struct OpenResponse;
namespace ui {
class Image;
}

// Runs the loading scene: waits for the SDK's start-up, for the player's consent when that is asked for, and for the
// remote minimum time, and then loads the game scene.
class TolvaneUI : public Component {
 public:
  static constexpr int kGameScene = 1;

  // Set by the scene. The consent screen answers with TolvaneCore::SetConsent.
  Handle<ui::Image> loader;
  Signal<const OpenResponse&> consentRequested;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine LoadGameScene();
  // How much of the minimum time has passed, from 0 to 1.
  float TimeShare() const;

  double startTime_ = 0;
};

}  // namespace brawnik
