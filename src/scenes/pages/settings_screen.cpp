/*
 * Puts the settings button on the idle HUD and builds the panel it opens, with three switches, a
 * privacy button and the app's version. A Settings component ties them together: it is handed the
 * panel and the three sliders, and the open button, the close button and the switch rows call its
 * methods.
 */
#include "scenes/pages/settings_screen.h"

#include "platform/device/device_facts.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets_controls.h"
#include "scenes/kit/widgets_panels.h"
#include "screens/hub/ui_manager.h"
#include "screens/settings/settings.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// The whole row is the button, and its slider only shows the state.
Slider& BuildSwitch(Parent rows, Settings& settings, const std::string& name, std::string icon,
                    void (Settings::*flip)()) {
  Button& row = Make<Button>(rows, name, Band(kCenter, 0, 104));
  row.cornerRadius = 28;
  row.color = kSand;
  kit::OnClick(row, settings, flip);
  kit::Icon(row, "Icon", At(kLeft, {62, 0}, {72, 72}), std::move(icon));
  kit::Caption(row, "Label", Inset(118, 0, 160, 0), name, 38).format.align = Align::Start;
  Slider& slider = kit::Slider(row, name + "Switch", At(kRight, {-84, 0}, {112, 54}), std::nullopt);
  // Nothing listens to this slider, so a value dragged by hand would not reach Settings. The tap
  // has to go to the row, which calls flip.
  slider.interactable = false;
  return slider;
}

}  // namespace

void BuildSettings(const Hud& hud) {
  // The component sits on an object of its own beside the panel, so hiding the panel does not hide
  // what must show it again.
  auto& settings = hud.popups.Object().AddChild("SettingsSwitches").Add<Settings>();
  settings.Green = kGreen;
  settings.Greyed = kGrey;
  kit::OnClick(kit::Button(hud.idle, "Settings", At(kTopLeft, {58, -56}, {76, 76}), kBlue, "settings"), settings,
               &Settings::ShowCloseSettings);

  const kit::Popup popup = kit::MakePopup(hud.popups, "SettingsMenu", {560, 640}, "SETTINGS");
  kit::PopsIn(popup.card);
  kit::OnClick(popup.close, settings, &Settings::ShowCloseSettings);
  settings.SettingsMenu = popup.dimmer.Object();

  // The insets leave 640 - 88 - 190 = 362 units of height. Three rows of 104 with two gaps of 18
  // take 348, so a fourth row needs a taller card.
  Stack& rows = Make<Stack>(popup.card, "Switches", Inset(36, 88, 36, 190), Axis::Vertical, 18, Align::Start);
  settings.Haptic = BuildSwitch(rows, settings, "Haptics", "haptics", &Settings::ChangeHaptic);
  settings.Sound = BuildSwitch(rows, settings, "Sound", "sound", &Settings::ChangeSfx);
  settings.Music = BuildSwitch(rows, settings, "Music", "music", &Settings::ChangeMusic);

  kit::OnClick(kit::Button(popup.card, "Privacy", At(kBottom, {0, 128}, {320, 84}), kBlue, "shield", "PRIVACY"),
               hud.manager, &UIManager::PrivacyButtonFunction);
  kit::Caption(popup.card, "Version", Band(kBottom, 38, 34), std::string("Brawnik ") + DeviceFacts::AppVersion(), 24,
               kSoftInk);
}

}  // namespace brawnik
