#pragma once

#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace brawnik {

// Makes the 3D picture cheaper: a little on every device, and more on an Android one whose memory, processor or
// measured frame rate is poor, or on any device that draws in software. The reductions compound, and none is taken
// back.
class DeviceQualityManager : public Component {
 public:
  static constexpr const char* FPS_KEY = "AVG_FPS";
  static constexpr int LOW_QUALITY = 0, HIGH_QUALITY = 1;

  static Signal<>& OnDeviceQualitySettedLow();
  static Signal<>& OnDeviceQualitySettedHigh();

  // A multiplier that is not positive is not used.
  void SetResolution(float multiplier);
  void SetQualityLow();
  void AdjustQualityBasedOnDevice();
  void AdjustQualityBasedOnMemory();
  void AdjustQualityBasedOnFPS(float sampledAverageFps);
  static int FPSCounter();
  static void SaveToPrefs(float sampledAverageFps);

  // Remote values, read at creation.
  float resolutionMultiplier = 0.85f;
  float lowEndResolutionMultiplier = 0.75f;
  int drdLowEndRamThreshold = 2048;  // megabytes
  int lowEndFpsThreshold = 25;

 private:
  void OnCreate() override;
  void OnShown() override;

  static Routine Delay(float delay, std::function<void()> action);
  static Routine LogResolution();
  void StartSampleData() { Start(SampleData()); }
  Routine SampleData();
  void TreatAsLowEnd();
};

}  // namespace brawnik
