/*
 * Checks how far the picture is shrunk for weak devices, low frame rates and software drawing.
 * Each case builds a new runtime, describes the device to its services, adds the quality manager
 * and then steps frames of a chosen length.
 */
#include <gtest/gtest.h>

#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/scene/scene.h"
#include "services/game/device_quality_manager.h"
#include "services/sdk/remote_config.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using enum DeviceKind;

// Needs a live runtime. The facts are set before the manager is added, so that it finds them in
// place.
void StartOn(DeviceKind kind, int megabytes = 4096, int megahertz = 3000, bool software = false) {
  Service<AppSettings>().device = kind;
  Service<DeviceFacts>().memoryMegabytes = megabytes;
  Service<DeviceFacts>().processorMegahertz = megahertz;
  Service<DeviceFacts>().drawsInSoftware = software;
  Scene::Root().AddChild("Quality").Add<DeviceQualityManager>();
}

TEST(DeviceQuality, EachWeaknessOfAnAndroidDeviceAndSoftwareDrawingShrinkThePictureAgain) {
  struct Case {
    DeviceKind kind;
    int megabytes, megahertz;
    double fps;
    int width;
    bool software = false;
  };
  // Each step multiplies the width by 0.75: 612, 459, then 344.25, cut to 344. On Android 2048
  // megabytes and 2200 megahertz still pass, one less of either does not. Three or four weaknesses
  // at once give 344 as well, so two steps are the most.
  constexpr Case kCases[] = {{Android, 2048, 2200, 25.5, 612},      {Android, 2047, 2200, 25.5, 459},
                             {Android, 2048, 2199, 25.5, 459},      {Android, 2048, 2200, 24.9, 459},
                             {Android, 2047, 2199, 10.5, 344},      {IPhone, 512, 1000, 10.5, 612},
                             {Desktop, 512, 1000, 10.5, 612},       {Desktop, 4096, 3000, 25.5, 459, true},
                             {IPhone, 4096, 3000, 25.5, 459, true}, {Android, 4096, 3000, 25.5, 459, true},
                             {Android, 2047, 2199, 10.5, 344, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    TestRuntime runtime;
    StartOn(c.kind, c.megabytes, c.megahertz, c.software);
    for (int frame = 0; frame < 100; ++frame) {
      runtime.Step(1 / c.fps);
      // A frame without length must not upset the average, which for 25.5 is still stored as 25.
      if (frame == 45) runtime.Step(0);
    }
    const Display& display = Service<Display>();
    EXPECT_EQ(display.RenderWidth(), c.width);
    EXPECT_EQ(display.verticalSync, c.width == 612);
    EXPECT_EQ(display.qualityLevel == Display::kLowestQuality, c.width != 612);
    EXPECT_EQ(Store::GetFloat("AVG_FPS"), std::floor(c.fps));
  }
}

TEST(DeviceQuality, AMultiplierThatIsNotPositiveOrAboveOneLeavesThePictureWhole) {
  // Used as they are, 0 would leave no picture and 1e30 an enormous one. The default device is
  // strong enough not to shrink it either.
  for (const char* multiplier : {"1", "0", "-0.5", "1e30"}) {
    TestRuntime runtime;
    RemoteConfig::Set("resolution_multiplier", multiplier);
    StartOn(Android);
    EXPECT_EQ(Service<Display>().RenderHeight(), Display::kDesignHeight) << multiplier;
  }
}

}  // namespace
}  // namespace brawnik
