/*
 * Gives a lifter its profile and its looks: gender, skin, hat, speech bubble and flag. LoadPlayer
 * has to run first, because SetCharacterGender reads the profile it stores, and the hat code needs
 * the gender chosen there. Skins are looked up by id among the paint manager's saved ones, and
 * hats come from the "Hats" item group.
 */
#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "platform/animation/tween.h"
#include "platform/paint/paintable.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/scene/mesh_view.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/paint/paint_manager.h"

namespace brawnik {

std::shared_ptr<Character> CharacterController::LoadPlayer(const PlayerInfo& playerInfo, bool isPlayer,
                                                           const GiantAIData* giantData) {
  connectedChracter = std::make_shared<Character>(Character{playerInfo, this});
  // Taken before any gesture moves the camera, because Pinch zooms along this line and limits
  // itself by its length. A length of 10 allows distances between 5 and 20.
  CameraCenterDefaultPosition = CameraCenter->LocalPosition();
  camDirection = CameraPosition->LocalPosition() - CameraCenterDefaultPosition;
  DefaultCameraDistance = glm::length(camDirection);
  for (Hand& hand : Hands) hand.HandPointNonParent = Scene::Root().AddChild("Held object");
  SetCharacterGender(isPlayer, giantData);
  LoadUpgrades();
  Object().Show();

  ItemGroup* const hats = GameManager::instance->GetItemGroup("Hats");
  // Only the player follows the hats chosen in the item group; other lifters keep what
  // SetCharacterGender gave them.
  if (isPlayer && hats)
    hats->SellectItemAction.Connect(*this, [this](Unlockable& hat) { HatCustomizationSellected(&hat); });
  return connectedChracter;
}

void CharacterController::SetCharacterGender(bool isPlayer, const GiantAIData* giantData) {
  const bool female = connectedChracter->playerInfo.characterGender != 0;
  if (_paintable) _paintable->Deactivate();  // painting starts again from the new look
  // Null on the first call. On a later one, the hair of the previous gender has to go before the
  // new one shows.
  if (SellectedGender) {
    SellectedGender->Hair->Hide();
    SellectedGender->TuckedHair->Hide();
  }
  SellectedGender = female ? &Female : &Male;
  SellectedGender->Hair->Show();
  for (const Handle<MeshView>& mesh : BlendShapeSkinnedMeshRenderers) {
    // The same start as in ShapeBody: slim in full and strong at 0 for the girl.
    mesh->SetShapeWeight(1, female ? 100 : 0);
    mesh->SetShapeWeight(2, 0);
  }

  GameManager& game = *GameManager::instance;
  if (isPlayer && Store::Has("SkinId")) {
    LoadSkin();
  } else {
    // The default skin is not saved while the character is still loading, only when the look
    // changes afterwards.
    ApplySkin(SellectedGender->DefaultSkinId, game.CharacterLoaded);
  }

  const ItemGroup* const hats = game.GetItemGroup("Hats");
  // A lifter that is neither the player nor a giant gets a random hat.
  if (!isPlayer && !giantData && hats) HatCustomizationSellected(Random::Pick(hats->items).get());
  FaceMaterial().texture = SellectedGender->FaceTexture;
}

void CharacterController::ApplySkin(std::string_view skinId, bool save) {
  Log::Info("ApplySkin");
  WearSkin(skinId);
  // Stores the id of the skin actually worn, which differs from skinId when WearSkin fell back to
  // another.
  if (save && isPlayer) Store::SetText("SkinId", SellectedSkin->Guid);
}

void CharacterController::LoadSkin() { WearSkin(Store::GetText("SkinId")); }

void CharacterController::WearSkin(std::string_view skinId) {
  const auto& skins = PaintManager::Instance->SavedSkins;
  const auto found = std::ranges::find_if(skins, [skinId](const auto& skin) { return skin->Guid == skinId; });
  // An id that matches no saved skin, such as one since removed, gives the first skin.
  SellectedSkin = found == skins.end() ? skins.at(0) : *found;
  DressMaterial().texture = SellectedSkin->SkinTexture;
}

Material& CharacterController::DressMaterial() const { return Body->material; }

Material& CharacterController::FaceMaterial() const { return Face->material; }

void CharacterController::HatCustomizationSellected(const Unlockable* item) {
  // Null, or an item that is not a hat, gives a null pointer here: the head is cleared and the
  // hair shows.
  const auto* const hat = dynamic_cast<const Hat*>(item);
  HeadCustomizationParent->DestroyChildren();
  SellectedGender->Hair->SetShown(!hat || hat->isHairEnabled);
  // Exactly one of the two hair objects shows, so a hat that hides the hair brings out the tucked
  // one.
  SellectedGender->TuckedHair->SetShown(!SellectedGender->Hair->IsShown());
  if (hat && hat->Prefab) tween::Punch(hat->Prefab.Make(*HeadCustomizationParent), 0.1f, 0.5f);
}

void CharacterController::ShowSpeechBuble(const std::string& speech) {
  speechText->text = speech;
  tween::ScaleTo(*speechBubbleObject, Vec3{1}, 0.5f);
  // Counted from the start of the growth, so the bubble stands at full size for about 1.5 seconds
  // before it shrinks.
  After(2, [this] { HideSpeechBubble(0.5f); });
}

void CharacterController::HideSpeechBubble(float duration) {
  if (!speechBubbleObject) return;  // only giants have one, and it goes with the HUD
  // Stops a growth still under way, so that two tweens do not pull at the same scale.
  tween::Stop(*speechBubbleObject);
  tween::ScaleTo(*speechBubbleObject, Vec3{0}, duration);
}

void CharacterController::ShowCountryFlag(const std::string& flagSprite) {
  countryFlag->sprite = flagSprite;
  countryFlag->Show();
}

}  // namespace brawnik
