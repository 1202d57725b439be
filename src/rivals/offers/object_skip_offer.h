#pragma once

#include "platform/ui/text.h"
#include "rivals/offers/offer_popup.h"

namespace brawnik {

class LiftObjectData;

// The popup that unlocks a lift object two places up the list, and the one in between, for one rewarded ad.
class ObjectSkipOffer : public OfferPopup {
 public:
  Handle<ui::Text> CurrentLiftName, OfferLiftName, CurrentLiftMuscle, OfferLiftMuscle;
  Handle<ui::Image> m_CurrentLiftImage, m_OfferLiftImage;

  void ShowOffer(LiftObjectData& current, LiftObjectData& offered);
  void GrabOffer() override;

 private:
  void OnShown() override;
  void UnlockMiddleObject();

  Handle<LiftObjectData> CurrentLiftObject, OfferLiftObject, middleLiftObject;
};

}  // namespace brawnik
