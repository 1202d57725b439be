#pragma once

#include <optional>
#include <vector>

#include "platform/device/store_review.h"
#include "platform/scene/component.h"

namespace brawnik {

class Timeline;
namespace ui {
class Image;
}

// Asks for a rating once in the life of the installation, when the player first reaches a remote level. Four or five
// stars lead on to the store's review. It outlives the scene that made it.
class RateScreen : public Component {
 public:
  static inline Handle<RateScreen> instance;

  // Set by the scene. A star's first child is the image that fills; the animation ends by calling CloseTrigger.
  Handle<SceneObject> RateUI;
  std::vector<Handle<ui::Image>> stars;
  Handle<Timeline> animator;

  bool WaitReview = false;
  bool finished = false;

  void ShowReview();
  // `i` is the number of stars. Only the first choice counts.
  void RateStar(int i);
  void CloseUI();
  void CloseTrigger();

 private:
  void OnCreate() override;

  Routine LoadReview();
  Routine WaitForReview();
  Routine OpenStoreReview();
  void LightStars(int count);

  bool voted = false;  // in an earlier run
  bool rated = false;
  std::optional<StoreReview::Flow> reviewInfo;
};

}  // namespace brawnik
