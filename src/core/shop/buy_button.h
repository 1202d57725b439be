#pragma once

#include "platform/runtime/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brawnik {

// A button with a price on it.
class BuyButton : public Component {
 public:
  void Click() { OnClick(); }

  Handle<ui::Text> CostText;
  Handle<ui::Button> button;
  Signal<> OnClick;

 private:
  void OnCreate() override {
    button->clicked.Connect(*this, [this] { Click(); });
  }
};

}  // namespace brawnik
