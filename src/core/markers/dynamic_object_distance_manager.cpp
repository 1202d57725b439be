/*
 * Hides labels one after another as a value reaches their limits, and shows them all again on a
 * reset. An index marks the next label, and a short sleep after the reset holds back the checks,
 * so that a value still high from before does not hide labels at once.
 */
#include "core/markers/dynamic_object_distance_manager.h"

#include <algorithm>

#include "platform/scene/single_instance.h"

namespace brawnik {
namespace {

constexpr float kSleepSeconds = 2;

}  // namespace

void DynamicObjectDistanceManager::OnCreate() { BecomeInstance(Instance, *this); }

void DynamicObjectDistanceManager::CheckLabels(float value) {
  if (_isSleeping || _currentLabelIndex >= m_MapLabels.size()) return;
  const DistanceLabel& currentLabel = m_MapLabels[_currentLabelIndex];
  if (value < currentLabel.muscleLimit) return;
  SetVisibleLabel(currentLabel, false);
  // Stays on the last label, so with three labels the index runs 0, 1, 2, 2. The size test above
  // keeps an empty list from reaching this subtraction.
  _currentLabelIndex = std::min(_currentLabelIndex + 1, m_MapLabels.size() - 1);
}

void DynamicObjectDistanceManager::ResetLabels() {
  for (const DistanceLabel& label : m_MapLabels) SetVisibleLabel(label, true);
  _currentLabelIndex = 0;
  StopRoutines();  // a second sale starts the wait again
  Start(Sleep());
}

void DynamicObjectDistanceManager::SetVisibleLabel(const DistanceLabel& label, bool isActive) {
  for (const Handle<SceneObject>& object : label.labelObjects) {
    if (object) object->SetShown(isActive);
  }
}

// The body takes a moment to shrink after a sale.
Routine DynamicObjectDistanceManager::Sleep() {
  _isSleeping = true;
  co_await Seconds(kSleepSeconds);
  _isSleeping = false;
}

}  // namespace brawnik
