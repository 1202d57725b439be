/*
 * Builds the debug overlay: a canvas that carries the DebugConsole component, a small button that
 * toggles it, and a hidden panel with a status line, text rows and page controls. The widgets are
 * handed to the component through its fields, and the buttons call back into its methods, so this
 * code keeps no state of its own.
 */
#include "scenes/services/debug_console_screen.h"

#include "platform/scene/scene.h"
#include "scenes/kit/widgets.h"
#include "services/game/debug_console.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr int kRows = 22;
constexpr float kRowHeight = 27;

void BuildControls(DebugConsole& console, Image& panel) {
  using Page = DebugConsole::Page;
  const auto control = [&panel](std::string name, float x, float width, std::string label) -> Button& {
    return kit::Button(panel, "Console" + name, At(kBottom, {x, 44}, {width, 52}), kBlue, "", std::move(label));
  };
  kit::OnClick(control("Log", -268, 112, "Log"), console, &DebugConsole::ShowPage, Page::Log);
  kit::OnClick(control("Events", -136, 128, "Events"), console, &DebugConsole::ShowPage, Page::Events);
  kit::OnClick(control("Remote", 4, 128, "Remote"), console, &DebugConsole::ShowPage, Page::Remote);
  // Both buttons share Scroll and differ in the sign: 1 goes to older entries, -1 back to newer
  // ones.
  kit::OnClick(control("Older", 150, 108, "Older"), console, &DebugConsole::Scroll, 1);
  kit::OnClick(control("Newer", 270, 108, "Newer"), console, &DebugConsole::Scroll, -1);
}

void Build(SceneObject& root) {
  Canvas& canvas = MakeCanvas(root, "DebugConsole", sort_order::kSystemDialogs);
  auto& console = canvas.Object().Add<DebugConsole>();
  kit::OnClick(kit::Button(canvas, "ConsoleOpen", At(kTop, {0, -14}, {84, 30}), kRed, "", "ADMIN"), console,
               &DebugConsole::Toggle);

  Image& panel =
      kit::Box(canvas, "ConsolePanel", At(kTop, {0, -505}, {680, 770}), kInk.Shaded(0.6f).WithAlpha(0.95f), 24);
  panel.solid = true;
  panel.Hide();
  console.panel = panel.Object();
  console.status = kit::Caption(panel, "ConsoleStatus", Band(kTop, -38, 40, 70), "", 28, kTeal);
  // The last row sits at -88 - 21 * 27 = -655 in a panel 770 high, which leaves the strip at the
  // bottom to the controls. More rows, or taller ones, need a taller panel.
  for (int i = 0; i < kRows; ++i) {
    Text& row = kit::Caption(panel, "ConsoleRow", Band(kTop, -88 - i * kRowHeight, kRowHeight, 18), "", 19);
    row.format = {.size = 19, .align = Align::Start};
    console.rows.emplace_back(row);
  }
  BuildControls(console, panel);
  kit::OnClick(kit::CloseButton(panel, "ConsoleClose"), console, &DebugConsole::Toggle);
}

}  // namespace

void BuildDebugConsole(SceneObject& root) {
  Scene::Build([&root] { Build(root); });
}

}  // namespace brawnik
