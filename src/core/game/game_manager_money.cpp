/*
 * Keeps the total money and turns muscle into it. SellMuscles reports the sale, adds the earnings
 * through SetTotalCurrency, which also stores them, throws coins for show and then empties the
 * muscle. The coins carry no money: ThrowCoin makes one over the body and lets it grow, and
 * FlyToPurse moves it to the money icon and destroys it there.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/dynamic_object_distance_manager.h"
#include "platform/animation/tween.h"
#include "platform/device/haptics.h"
#include "platform/runtime/random.h"
#include "platform/scene/camera.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "screens/format/height_formatter.h"
#include "screens/hub/ui_manager.h"
#include "screens/sound/sound_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr double kCoinsPerMultiple = 10;
constexpr double kMostCoins = 200;  // whatever multiplier the store or the remote configuration gives

double Feet(float worldHeight) { return HeightFormatter::GetHeight(worldHeight * HeightFormatter::kPerWorldUnit); }

void FlyToPurse(SceneObject& coin) {
  // The random delay spreads out coins thrown in the same frame, and with them their haptics and
  // sounds.
  tween::MoveTo(coin, UIManager::instance->moneyIcon->Object().Position(), 0.4f)
      .Delayed(Random::Range(0.f, 0.3f))
      .OnStart([] { Haptics::Play(HapticPreset::LightImpact); })
      .Then([&coin] {
        SoundManager::instance->PlayMoneySound();
        coin.Destroy();
      });
}

}  // namespace

void GameManager::SetTotalCurrency(double money) {
  // NaN fails the comparison and becomes 0, like a negative amount, and infinity is cut to the
  // largest double. The stored text is thus one that LoadSave accepts.
  _totalCurrency = money > 0 ? std::min(money, std::numeric_limits<double>::max()) : 0;
  Store::SetText("TotalCurrency", fmt::format("{}", _totalCurrency));
}

void GameManager::ReportMoney(double amount, double change, const std::string& source) const {
  Tolvane::Transaction("Money", UnlockedItemToLevel(), Saturate<std::int64_t>(amount),
                       Saturate<std::int64_t>(_totalCurrency + change), source);
}

void GameManager::SellMuscles(int multiplier) {
  DynamicObjectDistanceManager::Instance->ResetLabels();
  CharacterController& player = Player();
  const float earned = std::min(player.Muscle() * static_cast<float>(multiplier), std::numeric_limits<float>::max());
  // Both reports must come before the changes below: ReportMoney adds the earnings to the old
  // total itself, and ReportHeight reads the player before the muscle is emptied.
  ReportMoney(earned, earned, "MuscleSell");
  ReportHeight("Muscle_Sell_Score_Control");
  SetTotalCurrency(_totalCurrency + earned);

  SoundManager::instance->PlaySellSound();
  // Earning 3.2 throws 4 coins, and earning 5000 with a multiplier of 2 throws 20. Earning nothing
  // throws none.
  const int coins = Saturate<int>(std::ceil(std::min<double>({earned, kCoinsPerMultiple * multiplier, kMostCoins})));
  for (int i = 0; i < coins; ++i) ThrowCoin();

  player.SetMuscle(0);
  player.idleClickTimer = -1;
  // The signals go out last, so their listeners find the money already paid in.
  SellButtonAction();
  OnPlayerSoldMuscle();
}

void GameManager::ReportHeight(const std::string& event) const {
  const CharacterController& player = Player();
  Tolvane::Event(
      event, UnlockedItemToLevel(),
      Params::New().Set("Current_Feet", Feet(player.HeadHeight())).Set("High_Score", Feet(player.MaxScoreHeight())));
}

void GameManager::ThrowCoin() {
  const UIManager& hub = *UIManager::instance;
  const auto& [from, to] = Player().MoneySpawnPoints;
  const Vec3 onBody = Mix(from->Position(), to->Position(), Random::Range(0.f, 1.f));
  // The sideways shift keeps coins from lining up exactly between the two spawn points.
  const Vec2 onScreen = Vec2{Camera::Main()->WorldToScreen(onBody)} + Vec2{Random::Range(-100, 100), 0};

  SceneObject& coin = hub.MoneyRef.Make(*hub.EffectsHolder);
  // Read before the scale is set to 0, since the tween needs it as its target.
  const Vec3 fullScale = coin.LocalScale();
  coin.SetPosition({onScreen, 0});
  coin.SetLocalScale(0);
  tween::ScaleTo(coin, fullScale, 0.25f).Eased(Ease::OutBounce).Then([&coin] { FlyToPurse(coin); });
}

}  // namespace brawnik
