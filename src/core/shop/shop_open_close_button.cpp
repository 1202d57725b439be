/*
 * Keeps the scale the button was created with and pops the button in to it at each showing.
 */
#include "core/shop/shop_open_close_button.h"

#include "platform/animation/tween.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

void ShopOpenCloseButton::OnCreate() { restingScale_ = Object().LocalScale(); }

void ShopOpenCloseButton::OnShown() { tween::PopIn(Object(), restingScale_, 0.5f); }

}  // namespace brawnik
