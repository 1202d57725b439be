#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rivals/offers/rewarded_button.h"

namespace brawnik {

// The timed button that sells the muscle at a multiple for a rewarded ad. The multiple rises with each showing that is
// not taken, and now and then is a big one; that progression is stored. The UI hub decides when it is shown.
class MultipliedSell : public Component {
 public:
  float Timer = 0;
  Handle<ui::Image> TimerFill;
  Handle<ui::Text> MultiplierText;
  Handle<RewardedButton> ConnectedButton;
  int MultiplyAmount = 0;

  void OnClick();
  void Close();

 private:
  void OnShown() override;
  void OnFrame() override;
  std::string Label() const { return std::to_string(MultiplyAmount) + "X SELL"; }
  void Sell(int multiplier);

  float _timer = 0;
  Vec3 defaultScale{0};
  bool grabbing_ = false;
};

}  // namespace brawnik
