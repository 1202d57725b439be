#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brawnik {

// The labels along the way up. They go one by one as the player's muscle passes them, and a sale brings them all back.
class DynamicObjectDistanceManager : public Component {
 public:
  struct DistanceLabel {
    float muscleLimit = 0;
    std::vector<Handle<SceneObject>> labelObjects;
  };

  static inline Handle<DynamicObjectDistanceManager> Instance;

  std::vector<DistanceLabel> m_MapLabels;  // in rising order of limit

  // Hides the next label if `value` has reached it; never more than one a call.
  void CheckLabels(float value);
  void ResetLabels();
  static void SetVisibleLabel(const DistanceLabel& label, bool isActive);

 private:
  void OnCreate() override;
  Routine Sleep();

  std::size_t _currentLabelIndex = 0;
  bool _isSleeping = false;
};

}  // namespace brawnik
