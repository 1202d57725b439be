/*
 * Loads, adds and stores the skins the player has painted. LoadSkins appends the readable entries
 * to SavedSkins, and SaveSkins writes that whole list back. SavePaint asks for an ad, whose
 * success leads to KeepPaintingAsSkin; there the picture is written before the skin joins the
 * list, is worn and is stored.
 */
#include <optional>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/net/guid.h"
#include "platform/paint/paintable.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/records.h"
#include "screens/paint/paint_manager.h"
#include "services/game/sdk_manager.h"

namespace brawnik {
namespace {

constexpr std::string_view kSkinsKey = "SavedSkins";

// Pops the message in, holds it for the given seconds and shrinks it away. The callbacks keep a
// reference, so the message must outlive both tweens.
void Flash(SceneObject& message, float seconds) {
  message.Show();
  tween::PopIn(message).Then([&message, seconds] {
    tween::ScaleTo(message, Vec3{0}, 0.5f).Eased(Ease::InBack).Delayed(seconds).Then([&message] { message.Hide(); });
  });
}

}  // namespace

// Each entry is read on its own, so that a damaged one costs only itself. The whole text is still set aside like any
// damaged record, since the next save leaves that entry out.
void PaintManager::LoadSkins() {
  LoadStoredText(kSkinsKey, [this](const std::string& text) {
    std::vector<RawJson> stored;
    ReadJson(text, stored);
    std::optional<JsonError> damage;
    for (const RawJson& entry : stored) {
      auto skin = std::make_shared<Skin>();
      try {
        ReadJson(entry.text, *skin);
      } catch (const JsonError& error) {
        damage = error;
        continue;
      }
      // An entry marked isLocal, or one whose picture cannot be read, is left out without counting
      // as damage.
      if (!skin->isLocal && skin->ReadPicture()) SavedSkins.push_back(std::move(skin));
    }
    // Thrown after the loop, when the good entries are already in the list. Of several errors the
    // last one is passed on.
    if (damage) throw *damage;
  });
}

void PaintManager::SaveSkins() const { SaveRecord(kSkinsKey, SavedSkins); }

void PaintManager::SavePaint() {
  const auto onResult = [this](AdResult result) {
    // The player may have left the studio by the time the ad ends, and Leave has then deactivated
    // the paintable.
    if (result == AdResult::Success && GameManager::instance->inPaint) KeepPaintingAsSkin();
  };
  SDKManager::instance->RequestRewardedAd("SavePaint", WhileAlive(*this, onResult), RewardedAdCategory::Cosmetic);
}

void PaintManager::KeepPaintingAsSkin() {
  CharacterController& player = GameManager::Player();
  const auto skin = std::make_shared<Skin>(Skin{.Guid = NewGuid(),
                                                .Creator = player.connectedChracter->playerInfo.playerName,
                                                .CreatedTime = Clock::Now(),
                                                .SkinTexture = std::make_shared<Texture>(paintable->Copy())});
  // Done first, so that a failure leaves the list, the worn skin and the undo steps as they were,
  // and the strokes still count as unsaved.
  try {
    skin->WritePicture();
  } catch (const std::runtime_error& error) {
    Log::Error(std::string("The skin was not saved: ") + error.what());
    return Flash(*SkinNotSavedMessage, 3);
  }
  SavedSkins.push_back(skin);
  Flash(*SkinSavedMessage, 1);
  player.ApplySkin(skin->Guid, true);
  SaveSkins();
  // With no steps left CanUndo is false, so the strokes just saved do not bring up the reminder.
  paintable->ForgetUndoSteps();
  // The reminder was up, so the player was on the way out, and saving completes that. After
  // KeepPainting the flag is false and the studio stays open.
  if (ForgetToSave) SwitchToIdle();
}

}  // namespace brawnik
