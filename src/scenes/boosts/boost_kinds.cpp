/*
 * Maps the class name of a boost to a template that makes hidden boosts of that class.
 * BoostTemplate picks the class and a set-up step that hands over the kind's amount or extra
 * parts, and TemplateOf wraps both in a function that can be called again and again. The visuals
 * are templates too, so what a boost shows is made only when it is needed.
 */
#include "scenes/boosts/boost_kinds.h"

#include "platform/animation/timeline.h"
#include "platform/storage/json.h"
#include "platform/ui/world_canvas.h"
#include "rivals/powerups/kinds/auto_click.h"
#include "rivals/powerups/kinds/double_hand_powerup.h"
#include "rivals/powerups/kinds/doublemuscle.h"
#include "rivals/powerups/kinds/fever_powerup.h"
#include "rivals/powerups/kinds/try_next_object.h"
#include "rivals/powerups/kinds/upgrade_powerups.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

Template<> IconVisual(std::string icon) {
  return [icon](SceneObject& parent) -> SceneObject& { return kit::Icon(parent, "Visual", Fill(), icon).Object(); };
}

Template<> ObjectVisual(std::string icon) {
  return [icon](SceneObject& parent) -> SceneObject& {
    Widget& visual = Make(parent, "Visual");
    kit::Icon(visual, "Object", Fill(), icon);
    kit::Label(visual, "Gain", {.anchor = {0.5f, 0.1f}, .stretch = {1, 0.36f}}, "", 28, kGold);
    return visual.Object();
  };
}

// A hand beside the lifter that taps four times a second, with a ripple under its finger.
void AddTappingHand(AutoClick& boost) {
  // A round lasts 0.25 s, hence four taps a second: 0.1 s to press and 0.15 s to let go.
  constexpr float kDown = 0.1f, kRound = 0.25f;
  SceneObject& object = boost.Object();
  WorldCanvas& canvas = MakeWorldCanvas(object, "TappingHand", {200, 200}, 0.012f);
  canvas.Object().SetLocalPosition({1.5f, 2.3f, 2});
  Image& ripple = kit::Box(canvas, "Ripple", At(kCenter, {-10, 44}, {130, 130}), kWhite);
  SceneObject& hand = kit::Icon(canvas, "Hand", Sized({160, 160}), "tapping_hand").Object();

  auto& relay = object.Add<AutoClickEvent>();
  relay.autoClick = boost;
  auto& anim = object.Add<Timeline>(kRound);
  anim.loops = true;
  // The click falls between the two spans, when the hand is at its smallest. The hand and the
  // ripple hang under the boost's object, which also holds the relay and the timeline, so the
  // captured references last as long as the animation.
  anim.Span(0, kDown, Ease::InQuad, [&hand](float down) { hand.SetLocalScale(Mix(1.f, 0.84f, down)); })
      .At(kDown, [&relay] { relay.OnClick(); })
      .Span(kDown, kRound, Ease::OutQuad, [&hand, &ripple](float up) {
        hand.SetLocalScale(Mix(0.84f, 1.f, up));
        ripple.Object().SetLocalScale(up);
        // The ripple fades slowly at first: halfway up its alpha is 0.9 * (1 - 0.25) = 0.675. It
        // reaches 0 at full size, so its jump back in the next round goes unseen.
        ripple.color.a = 0.9f * (1 - up * up);
      });
  boost.anim = anim;
}

// The returned function copies the name, visual and set-up, so it outlives this call. SetUp runs
// last, on a boost that already has its object and visual.
template <class Kind, class SetUp>
Template<Powerup> TemplateOf(std::string name, Template<> visual, SetUp setUp) {
  return [=](SceneObject& parent) -> Powerup& {
    SceneObject& object = parent.AddChild(name);
    object.Hide();
    Kind& boost = object.Add<Kind>();
    boost.Visual = visual;
    setUp(boost);
    return boost;
  };
}

}  // namespace

void BoostKind::MapJson(JsonMapper& json) {
  json.Required("icon", icon);
  json("amount", amount);
  // A missing amount keeps the default of 1 and passes; 0 and negative numbers fail.
  if (amount < 1) json.Fail("amount", "must be at least 1");
}

Template<Powerup> BoostTemplate(const std::string& className, const BoostKind& kind) {
  const Template<> icon = IconVisual(kind.icon);
  const int amount = kind.amount;
  // It takes the common base class, so one function serves both upgrade kinds.
  const auto raises = [amount](UpgradePowerup& boost) { boost.IncreaseAmount = amount; };

  if (className == "IncreaseLiftSpeedPowerup") return TemplateOf<IncreaseLiftSpeedPowerup>(className, icon, raises);
  if (className == "IncreaseMuscleEarn") return TemplateOf<IncreaseMuscleEarn>(className, icon, raises);
  if (className == "FeverPowerup") return TemplateOf<FeverPowerup>(className, icon, [](Powerup&) {});
  if (className == "DoubleHandPowerup") return TemplateOf<DoubleHandPowerup>(className, icon, [](Powerup&) {});
  if (className == "Doublemuscle") {
    // The aura template is made once and kept in the set-up, while each boost gets its own
    // particle field from it.
    return TemplateOf<Doublemuscle>(className, icon, [aura = effects::Aura()](Doublemuscle& boost) {
      boost.particleField = aura.Make(boost.Object());
    });
  }
  if (className == "AutoClick") {
    return TemplateOf<AutoClick>(className, icon, [amount](AutoClick& boost) {
      boost.ClickAmount = amount;
      AddTappingHand(boost);
    });
  }
  if (className == "TryNextObject") {
    return TemplateOf<TryNextObject>(className, ObjectVisual(kind.icon),
                                     [amount](TryNextObject& boost) { boost.NextAmount = amount; });
  }
  // The empty template tests as false, which ReadKinds reports as an unknown kind.
  return {};
}

}  // namespace brawnik
