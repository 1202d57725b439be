#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/character/character.h"
#include "core/character/character_upgrade.h"
#include "core/character/growth_table.h"
#include "platform/scene/template.h"
#include "platform/scene/texture.h"

namespace brawnik {

class Animator;
class LiftObject;
class LiftObjectData;
class MeshView;
class Paintable;
class Unlockable;
class Username;
struct GiantAIData;
struct Material;
struct Skin;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One lifter: the player, a rival giant or a battle opponent. Make it from GameManager::CharacterPrefab, then call
// LoadPlayer. Each group of members below is implemented in the file named beside its heading.
class CharacterController : public Component {
 public:
  using Character = brawnik::Character;
  using PlayerInfo = brawnik::PlayerInfo;
  using Upgrade = CharacterUpgrade;
  using MuscleScaleBounds = brawnik::MuscleScaleBounds;

  struct Hand {
    int AnimatorIndex = 0;
    Handle<SceneObject> HandPoint, HandPointLower, HandPointUpper;
    // Carries the held model. It is not part of the body, so that it can have a scale of its own.
    Handle<SceneObject> HandPointNonParent;
    std::string TriggerName;
    bool avaible = false;
    bool animationsFinished = false;
  };

  struct Gender {
    Handle<SceneObject> Hair;
    Handle<SceneObject> TuckedHair;  // what shows under a hat that hides the hair
    std::string DefaultSkinId;
    TextureRef FaceTexture;
  };

  struct UpgradeData {
    std::vector<Upgrade> upgrades;

    void MapJson(JsonMapper& json) { json.Required("upgrades", upgrades); }
  };

  // Muscle and records (character_controller.cpp). The player's are stored as they change.
  float Muscle() const { return _muscle; }
  void SetMuscle(float muscle);
  double MaxMuscle() const { return _maxMuscle; }
  void SetMaxMuscle(double muscle);
  float MaxScoreHeight() const { return _maxScoreHeight; }
  void SetMaxScoreHeight(float height);
  float HeadHeight() const { return CharacterHeadTopPoint->Position().y - Object().Position().y; }
  // Puts the real muscle aside, where it stays stored, and shows `standIn` in its place. Borrowing again keeps what
  // was put aside first. ReturnMuscle brings it back, plus `gained`.
  void BorrowMuscle(float standIn);
  void ReturnMuscle(float gained = 0);
  // Adds to the muscle put aside, and stores it at once; the stand-in stays on show.
  void GainAside(float gained);

  bool isPlayer = false;
  Handle<SceneObject> CharacterHeadTopPoint;
  std::array<Handle<SceneObject>, 2> MoneySpawnPoints;
  Template<> Confetti;

  // Lifting (character_controller_lifting.cpp)
  void Click(bool byHand);
  void Bicep();
  void AnimFinishEvent(int handIndex);
  // Null empties the hand.
  void ChangeLiftObject(LiftObjectData* liftObject, Hand& hand);
  // What the main hand holds, or null.
  LiftObjectData* HeldObject() const;
  int GainPerLift() const;
  bool IsLifting(const Hand& hand) const;
  // The second hand lifts for as long as anything claims it: a fever, a boost, or both.
  void ClaimSecondHand();
  void ReleaseSecondHand();
  // Stops every hand, and later lets those lift again that did.
  void RestHands();
  void RestoreHands();

  std::vector<Hand> Hands;  // the main hand first
  Handle<Animator> animator;
  Handle<LiftObject> InstanciedLiftObject;
  Signal<> OnBicep;              // at every lift, before the gain
  Signal<> OnBicepAnimFinished;  // after the gain
  bool canGainMuscle = true;
  float MuscleMultiplier = 1;
  float ExtraTap = 0;  // added to the speed of a lift
  bool IdleClickEnabled = true;
  float idleClickTimer = 0;
  float idleClickTime = 3;
  float MaxSizeOfObject = 3;
  float ObjectSizeMultiplier = 1;

  // Fever (character_controller_fever.cpp)
  void GetRemotes();
  void StartFever(float time);
  void StopFever();
  void ResetFever();

  std::vector<Handle<SceneObject>> FeverTransforms;
  float Fever = 0;  // the meter, from 0 to 100
  float FeverPerClick = 5;
  float FeverDecreaseDelay = 2;
  int FeverStartAfterLevel = 3;
  bool FeverStarted = false;
  bool FeverStartedFilling = false;
  double LastClickTime = 0;
  float FeverStartTimer = 0;
  float FeverFillThreshold = 1;
  std::optional<double> LastFeverTime;
  float DelayBetweenFever = 45;
  float FeverTimer = 0;
  float FreeFeverTimer = 15;

  // Growth (character_controller_growth.cpp)
  // Takes the size that the muscle gives without swelling to it.
  void GrowAtOnce();

  GrowthTable MuscleScaleBound;
  std::vector<Handle<MeshView>> BlendShapeSkinnedMeshRenderers;
  float BodyShapeWeight = 100;
  float LocalRadius = 0;  // half the body's width at scale 1

  // Upgrades (character_controller_upgrades.cpp)
  void LoadUpgrades();
  void SaveUpgrades() const;
  Upgrade* FindUpgrade(std::string_view name);
  void OnEarningUpgrade() { MuscleMultiplier = EarningUpgrade->Value(); }

  std::vector<Upgrade> upgrades;
  Handle<Upgrade> LiftUpgrade, EarningUpgrade, OfflineIncomeUpgrade;

  // Set-up and looks (character_controller_looks.cpp). `giantData` is null unless it is a giant.
  std::shared_ptr<Character> LoadPlayer(const PlayerInfo& playerInfo, bool isPlayer, const GiantAIData* giantData);
  void SetCharacterGender(bool isPlayer, const GiantAIData* giantData);
  void ApplySkin(std::string_view skinId, bool save);
  void LoadSkin();
  void HatCustomizationSellected(const Unlockable* item);
  void ShowSpeechBuble(const std::string& speech);
  void HideSpeechBubble(float duration);
  void ShowCountryFlag(const std::string& flagSprite);
  Material& DressMaterial() const;
  Material& FaceMaterial() const;

  std::shared_ptr<Character> connectedChracter;
  Handle<MeshView> Body, Face;
  Handle<Paintable> _paintable;  // on the body; paint mode activates it
  Handle<SceneObject> HeadCustomizationParent, speechBubbleObject;
  Handle<Username> UsernameHeader;
  Handle<ui::Text> speechText;
  Handle<ui::Image> countryFlag;
  Gender Male, Female;
  const Gender* SellectedGender = nullptr;
  std::shared_ptr<Skin> SellectedSkin;

  // Camera gestures (character_controller_camera.cpp)
  static bool IsPointerOverGameObject();

  Handle<SceneObject> CameraCenter, CameraPosition;  // the pivot, and the point on it that the camera follows
  Vec3 CameraCenterDefaultPosition;
  Vec3 camDirection;
  float DefaultCameraDistance = 0;
  float CameraRotationSpeed = 1;
  float CameraZoomSpeed = 1;
  bool zooming = false;
  bool LimitRotation = true;

 private:
  void OnCreate() override;
  void OnShown() override { ShowHeldObjects(true); }
  void OnHidden() override { ShowHeldObjects(false); }
  void OnRemoved() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void LiftWhenDue();
  Hand* ChooseHand();
  void ShowHeldObjects(bool shown);
  void CountTapForFever();
  void UpdateFever();
  void WaitForFastTapping();
  void ShapeBody();
  void Grow(float shareOfTheWay);
  void TakeRemoteUpgrades();
  void WearSkin(std::string_view skinId);
  void UpdateCamera();
  void Pinch();
  void Turn();

  float _muscle = 0;
  std::optional<float> muscleAside_;
  float _highScoreMuscle = 0;
  double _maxMuscle = 0;
  float _maxScoreHeight = 0;
  std::optional<int> lasthand;  // its AnimatorIndex
  int secondHandClaims_ = 0;
};

}  // namespace brawnik
