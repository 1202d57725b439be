#pragma once

#include <string>

#include "scenes/kit/widgets_panels.h"

namespace brawnik {

class OfferPopup;
struct Hud;

// The sell multiplier, the object skip and the offline earnings.
void BuildOffers(const Hud& hud);

// Gives an offer its watch-ad button, in the lowest 150 units of its card, and its two ways to decline.
void AddOfferButtons(OfferPopup& offer, const kit::Popup& popup, std::string watchAdName);

}  // namespace brawnik
