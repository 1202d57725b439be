/*
 * Lowers the render resolution in steps as more becomes known about the device. Creation reads the
 * remote values and applies the general multiplier at once, and half a second later the drawing
 * mode, processor and memory are judged. Once shown, a routine samples the frame rate, stores the
 * average and judges again. Both verdicts go through TreatAsLowEnd, which lowers the quality
 * level, turns vertical sync off and scales the resolution once more.
 */
#include "services/game/device_quality_manager.h"

#include <fmt/format.h>

#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr int kLowEndMegahertz = 2200;
constexpr int kSamples = 40;

struct QualitySignals {
  Signal<> low, high;
};

}  // namespace

Signal<>& DeviceQualityManager::OnDeviceQualitySettedLow() { return Service<QualitySignals>().low; }
Signal<>& DeviceQualityManager::OnDeviceQualitySettedHigh() { return Service<QualitySignals>().high; }

void DeviceQualityManager::OnCreate() {
  // The values are read before the first adjustment, which already uses this one. Each field
  // passes its built-in value as the fallback.
  resolutionMultiplier = RemoteConfig::GetFloat("resolution_multiplier", resolutionMultiplier);
  lowEndResolutionMultiplier = RemoteConfig::GetFloat("low_end_resolution_multiplier", lowEndResolutionMultiplier);
  drdLowEndRamThreshold = RemoteConfig::GetInt("drd_low_end_ram_threshold", drdLowEndRamThreshold);
  lowEndFpsThreshold = RemoteConfig::GetInt("low_end_fps_threshold", lowEndFpsThreshold);
  AdjustQualityBasedOnDevice();
  Start(Delay(0.5f, [this] { AdjustQualityBasedOnMemory(); }));
}

void DeviceQualityManager::OnShown() {
  Start(Delay(1, [this] { StartSampleData(); }));
}

// The parameters are taken by value, because the routine goes on after its caller has returned and
// a reference could dangle by then.
Routine DeviceQualityManager::Delay(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  if (action) action();
}

void DeviceQualityManager::AdjustQualityBasedOnDevice() { SetResolution(resolutionMultiplier); }

// Drawing in software is the weakest graphics a device can have, on any platform.
void DeviceQualityManager::AdjustQualityBasedOnMemory() {
  const DeviceFacts& device = Service<DeviceFacts>();
  if (device.drawsInSoftware) return TreatAsLowEnd();
  if (!DeviceFacts::IsAndroid()) return;
  // One weakness is enough: 4096 MB of memory do not make up for a processor at 2000 MHz.
  if (device.processorMegahertz < kLowEndMegahertz || device.memoryMegabytes < drdLowEndRamThreshold) TreatAsLowEnd();
}

void DeviceQualityManager::AdjustQualityBasedOnFPS(float sampledAverageFps) {
  Log::Info(fmt::format("Sampled Average FPS {}", sampledAverageFps));
  if (DeviceFacts::IsAndroid() && sampledAverageFps < lowEndFpsThreshold) TreatAsLowEnd();
}

// Can run twice, once for the hardware and once for the frame rate. The low signal is then raised
// twice too.
void DeviceQualityManager::TreatAsLowEnd() {
  Service<Display>().qualityLevel = LOW_QUALITY;
  SetQualityLow();
  SetResolution(lowEndResolutionMultiplier);
}

void DeviceQualityManager::SetQualityLow() {
  Service<Display>().verticalSync = false;
  OnDeviceQualitySettedLow()();
  Log::Info("Low quality set");
}

void DeviceQualityManager::SetResolution(float multiplier) {
  // Written as a negation so that NaN, for which any comparison is false, is refused as well.
  if (!(multiplier > 0)) return Log::Notice(fmt::format("The resolution multiplier {} is not used.", multiplier));
  Display& display = Service<Display>();
  // Scales the current size, not the original one: a width of 2000 becomes 1700 at 0.85, then 1275
  // at 0.75, and 956 after a second low-end verdict.
  display.SetRenderResolution(Saturate<int>(display.RenderWidth() * multiplier),
                              Saturate<int>(display.RenderHeight() * multiplier));
  display.framesPerSecond = 60;
  Start(LogResolution());
}

Routine DeviceQualityManager::LogResolution() {
  co_await EndOfFrame();
  const Display& display = Service<Display>();
  Log::Info(fmt::format("Screen resolution : {} {}", display.RenderWidth(), display.RenderHeight()));
}

// A frame that took no time says nothing about the device, so it is no sample.
Routine DeviceQualityManager::SampleData() {
  co_await Seconds(0.5);
  double sum = 0;
  // The count goes up only with a valid sample, so the loop may last more than 40 frames, but the
  // average rests on exactly 40.
  for (int taken = 0; taken < kSamples;) {
    if (Clock::RealFrameTime() > 0) {
      sum += FPSCounter();
      ++taken;
    }
    co_await NextFrame();
  }
  const auto average = static_cast<float>(sum / kSamples);
  SaveToPrefs(average);
  AdjustQualityBasedOnFPS(average);
}

int DeviceQualityManager::FPSCounter() {
  // The check guards the division for callers other than SampleData, which has already tested the
  // time.
  return Clock::RealFrameTime() > 0 ? Saturate<int>(1 / Clock::RealFrameTime()) : 0;
}

void DeviceQualityManager::SaveToPrefs(float sampledAverageFps) { Store::SetFloat(FPS_KEY, sampledAverageFps); }

}  // namespace brawnik
