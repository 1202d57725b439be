/*
 * Puts a name plate with flag, name and speech bubble on the HUD for one giant and keeps it at the
 * giant's head. BuildGiantPlate makes the widgets, points the giant's own fields at them and
 * enters them in the declutter. From then on FollowsGiant projects the head onto the screen in
 * each late frame, fades the plate in or out, and moves it.
 */
#include "scenes/rivals/giant_plate.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/scene/camera.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets.h"
#include "screens/creator/username.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;
using Rank = Declutter::Rank;

constexpr Vec2 kPlateSize{176, 42};
constexpr float kSideMargin = 7, kTopMargin = 112;
constexpr float kPlayerHalfWidth = 150, kNearestToMiddle = 265;
constexpr float kHatRoom = 0.9f;  // in the giant's own units
// In heights of the player.
constexpr float kSmallestRival = 0.9f, kLargestRival = 2.6f;

// Keeps the plate over its giant's head, on the screen, and out of the middle, which is the player's.
class FollowsGiant : public Component {
 public:
  FollowsGiant(CharacterController& giant, Widget& face) : giant_(giant), face_(face) {}

 private:
  void OnLateFrame() override {
    // The handle turns false once the giant is gone, and the plate then removes itself.
    if (!giant_) return Object().Destroy();
    const Rect screen = Object().Parent()->Get<Widget>()->Bounds();
    const std::optional<Vec2> head = IsRival() ? PointAboveHead(0) : std::nullopt;
    // The head has to be outside the player's strip, 150 to either side of the middle, and inside
    // the screen's edges. A plate that fails this stays where it was while it fades.
    const bool seen = head && std::abs(head->x) > kPlayerHalfWidth && std::abs(head->x) < screen.max.x;
    FadeTowards(*Object().Get<Widget>(), seen);
    if (!seen) return;

    // The point above the hat can lie behind the camera while the head does not; the head's own
    // point serves then.
    const Vec2 wanted = PointAboveHead(kHatRoom).value_or(*head) + Vec2{0, kPlateSize.y / 2};
    const Vec2 reach = screen.max - kPlateSize / 2.f - Vec2{kSideMargin, kTopMargin};
    // The edge is applied last, so on a narrow screen it wins over the distance from the middle.
    // With screen.max.x at 360, reach.x is 360 - 88 - 7 = 265, and a head at -180 puts the plate
    // at -265.
    const float aside = std::min(std::max(std::abs(wanted.x), kNearestToMiddle), reach.x);
    const Vec2 place{std::copysign(aside, wanted.x), std::min(wanted.y, reach.y)};
    Object().SetLocalPosition({place, 0});
    // The face is a child of the plate's holder, so the holder's place is taken off again to leave
    // it on the giant's real head, with its centre half its height below the head point.
    face_.Object().SetLocalPosition({*head - place - Vec2{0, face_.Size().y / 2}, 0});
  }

  bool IsRival() const {
    if (!giant_->Object().IsVisible()) return false;
    // For a player 2 units high, giants of more than 1.8 and less than 5.2 units count.
    const float size = giant_->HeadHeight() / GameManager::Player().HeadHeight();
    return size > kSmallestRival && size < kLargestRival;
  }

  std::optional<Vec2> PointAboveHead(float room) const {
    const Vec3 above = giant_->CharacterHeadTopPoint->Position() + Vec3{0, room * giant_->Object().Scale().y, 0};
    const Vec3 point = Camera::Main()->WorldToScreen(above);
    // A point behind the camera has no usable place on the screen.
    if (point.z <= 0) return std::nullopt;
    return Vec2{Object().Parent()->ToLocal({Vec2{point}, 0})};
  }

  Handle<CharacterController> giant_;
  Widget& face_;
};

// It grows out of its tail.
Image& BuildSpeechBubble(CharacterController& giant, Parent plate) {
  // The bubble has no size of its own and sits at the plate's top edge, with the cloud 50 above
  // it. Scaling the bubble therefore draws the cloud into that point, and at scale 0 nothing
  // shows.
  Widget& bubble = Make(plate, "Speech bubble", At(kTop, {0, 0}, {0, 0}));
  Image& cloud = kit::Box(bubble, "Cloud", At(kCenter, {0, 50}, {kPlateSize.x - 6, 66}), kWhite, 22);
  cloud.outline = {kInk, 3};
  kit::Icon(cloud, "Tail", At(kBottom, {0, -6}, {28, 28}), "speech_tail");
  giant.speechText = kit::Caption(cloud, "Speech", Inset(10, 4, 10, 4), "", 24);
  giant.speechBubbleObject = bubble.Object();
  bubble.Object().SetLocalScale(0);
  return cloud;
}

}  // namespace

void BuildGiantPlate(CharacterController& giant, const Hud& hud) {
  Widget& holder = Make(hud.markers, "Giant plate", Sized(kPlateSize));
  // Starts unseen; FollowsGiant fades it in.
  holder.opacity = 0;
  Widget& face = Make(holder, "Face", Sized({70, 90}));  // draws nothing, but keeps other markers off it
  holder.Object().Add<FollowsGiant>(giant, face);

  Image& plate = kit::Box(holder, "Plate", Fill(), kInk);
  plate.outline = {kRed, 3};
  giant.countryFlag = kit::Icon(plate, "Flag", At(kLeft, {28, 0}, {48, 48}));
  giant.countryFlag->Hide();
  // The header's own object is hidden, and its Text now refers to the label on the plate, so a
  // name set through the header appears there.
  giant.UsernameHeader->Object().Hide();
  giant.UsernameHeader->Text = kit::Label(plate, "Name", Inset(54, 0, 10, 2), "", 27);

  hud.declutter.Add(face, Rank::Giant);
  hud.declutter.Add(plate, Rank::Giant);
  hud.declutter.Add(BuildSpeechBubble(giant, plate), Rank::Speech);
}

}  // namespace brawnik
