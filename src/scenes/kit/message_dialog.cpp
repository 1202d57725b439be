/*
 * Fills a kit popup with an icon, a message and an OK button, and hides the popup's own close
 * button so that OK is the button left to dismiss it.
 */
#include "scenes/kit/message_dialog.h"

namespace brawnik::kit {

using namespace ui;

MessageDialog MakeMessageDialog(Parent canvas, const std::string& name, std::string title, std::string icon,
                                Color color) {
  const Popup popup = MakePopup(canvas, name, {620, 620}, std::move(title), color);
  popup.close.Hide();
  PopsIn(popup.card);
  Icon(popup.card, "Icon", At(kTop, {0, -145}, {150, 150}), std::move(icon));
  Text& message = Caption(popup.card, name + "Text", Inset(40, 235, 40, 150), "", 33);
  ui::Button& ok = Button(popup.card, name + "Ok", At(kBottom, {0, 80}, {260, 88}), palette::kGreen, "check", "OK");
  // Binds to the dimmer itself, because the local `popup` is gone by the time of a click.
  ok.clicked.Connect([&dimmer = popup.dimmer] { dimmer.Hide(); });
  return {popup.dimmer, message, ok};
}

}  // namespace brawnik::kit
