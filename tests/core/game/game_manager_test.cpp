/*
 * Checks the game's economy and its saves: selling, buying, levels, remote item lists, and the
 * start from old or damaged data. A test puts values into the store or the remote settings before
 * the game starts, acts through buttons or the manager, and reads the result from the game, the
 * store and the journals of reported events. Restarting or crashing the playtest shows what was
 * really saved, as the next start has only the store to go by. Several tests push numbers past the
 * range of their type, where the result must stop at a limit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <locale>

#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/storage/records.h"
#include "platform/vendor/vendors.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps idle lifts from adding muscle, so that the sums below come out exactly.
Scenario Calm() { return ReturningPlayer().Undisturbed().WithoutIdleLifts(); }

ItemGroup& LiftObjects() { return GameManager::instance->CurrentMap->ItemGroup; }

std::vector<std::string> Ids(const ItemGroup& group) {
  std::vector<std::string> ids;
  for (const auto& item : group.items) ids.push_back(item->Id);
  return ids;
}

TEST(FirstStart, UnlocksTheFirstObjectAndWaitsForAProfile) {
  Playtest game{NewPlayer()};
  std::vector<std::string> events = Tolvane::RecentEvents().Names();
  // Other events may come between these, so only the item and level ones are compared.
  std::erase_if(events, [](const std::string& name) { return name != "UnlockItem" && !name.starts_with("level_"); });
  // A shorter list is padded with empty names, which fail the comparison below instead of reading
  // past the end.
  events.resize(3);
  EXPECT_THAT(events, ElementsAre("UnlockItem", "level_started", "level_completed"));
  // The first completion is counted as level -1, one below the level 0 that a calm returning
  // player starts on.
  EXPECT_THAT(Tolvane::RecentEvents().Details("level_completed"), ElementsAre("level -1"));

  // Until the profile is accepted nothing is lifted, and the restart leaves no offline earnings
  // either.
  game.Run(5);
  EXPECT_EQ(game.Player().Muscle(), 0);
  game.Restart();
  EXPECT_FALSE(Store::Has("OfflineEarn"));
  EXPECT_TRUE(game.IsDisplayed("Accept"));
}

TEST(Selling, PaysTheMuscleAndTheMoneySurvivesACrash) {
  Playtest game{Calm().WithMuscle(3.5f).WithMoney(0.1)};
  game.Press("Sell");
  // The report drops fractions: 3.5 sold is written as 3, and the new total of 3.6 as 3 too. The
  // coins round the other way, to 4.
  EXPECT_THAT(Tolvane::RecentTransactions().Details("MuscleSell"), ElementsAre("level 0, Money 3, final 3"));
  EXPECT_EQ(UIManager::instance->EffectsHolder->Children().size(), 4u);
  game.Run(1.1);
  EXPECT_THAT(UIManager::instance->EffectsHolder->Children(), IsEmpty());

  // The crash comes little more than a second after the sale, so the money must already be in the
  // store, and the sold muscle gone from it.
  game.Crash();
  EXPECT_EQ(game.Game().TotalCurrency(), 0.1 + 3.5);
  EXPECT_EQ(game.Text("Money"), "3.6");
  EXPECT_EQ(game.Text("Muscle"), "0");
  EXPECT_EQ(Store::GetFloat("High_Score_Muscle"), 3.5f);
}

TEST(Selling, HugeAmountsSaturate) {
  // Ten times 3e38 is past the largest float, about 3.4e38. The report stops at the largest 64-bit
  // integer and the money stays finite.
  Playtest game{Calm().WithMuscle(3e38f)};
  game.Game().SellMuscles(10);
  game.Run(2);
  EXPECT_THAT(Tolvane::RecentTransactions().Details("MuscleSell"),
              ElementsAre("level 0, Money 9223372036854775807, final 9223372036854775807"));
  EXPECT_TRUE(std::isfinite(game.Game().TotalCurrency()));
}

TEST(Selling, ThrowsACoinPerMuscleUpToTenPerMultipleAndAlwaysTellsTheListeners) {
  // Muscle, multiple and coins: 1000 gives ten coins for each multiple, so three times makes 30. A
  // sale of nothing throws none but still reaches both listeners.
  const std::tuple<float, int, std::size_t> cases[] = {{0, 1, 0}, {1000, 1, 10}, {1000, 3, 30}};
  for (const auto& [muscle, multiplier, coins] : cases) {
    Playtest game{Calm().WithMuscle(muscle).WithMoney(7)};
    int heard = 0;
    game.Game().SellButtonAction.Connect([&] { ++heard; });
    GameManager::OnPlayerSoldMuscle.Connect(game.Game(), [&] { ++heard; });
    game.Game().SellMuscles(multiplier);
    EXPECT_EQ(UIManager::instance->EffectsHolder->Children().size(), coins) << muscle << " x" << multiplier;
    EXPECT_EQ(heard, 2);
    EXPECT_THAT(Tolvane::RecentTransactions().Details("MuscleSell"),
                ElementsAre(fmt::format("level 0, Money {}, final {}", muscle * multiplier, muscle * multiplier + 7)));
  }
}

TEST(Selling, AndLosingFocusReportTheHeadHeightAndTheBestInFeet) {
  // The scale of the reports: a height of 25.4 is 20 feet.
  const auto feet = [](float height) { return height * 20.0 / 25.4; };
  Playtest game{Calm().WithMuscle(1e4f)};
  game.Run(3);
  // Read before the sale, because the body starts to shrink after it.
  const float tall = game.Player().HeadHeight(), best = game.Player().MaxScoreHeight();
  game.Game().SellMuscles(1);
  EXPECT_THAT(Tolvane::RecentEvents().Details("Muscle_Sell_Score_Control"),
              ElementsAre(fmt::format("level 0, Current_Feet: {}, High_Score: {}", feet(tall), feet(best))));

  // Gives the body time to shrink, so that the second report carries a new current height beside
  // the unchanged best.
  game.Run(4);
  const float small = game.Player().HeadHeight();
  ASSERT_LT(small, tall);
  game.GetRuntime().SetFocused(false);
  game.Frames();
  EXPECT_THAT(Tolvane::RecentEvents().Details("High_Score_Check"),
              ElementsAre(fmt::format("level 0, Current_Feet: {}, High_Score: {}", feet(small), feet(best))));
}

TEST(Buying, CostsThePriceTimesTheRemoteMultiplier) {
  Playtest game{Calm().WithRemote("ItemCostMultiplier", "1.5")};
  // The raised price has to hold both for the button, which stays shut at one coin less, and for
  // the amount taken, which leaves 2.
  const double price = LiftObjects().items[1]->Cost * 1.5;
  game.Game().SetTotalCurrency(price - 1);
  game.Frames();
  EXPECT_FALSE(game.CanPress("BuyNext"));

  game.Game().SetTotalCurrency(price + 2);
  game.Frames();
  game.Press("BuyNext");
  // The rest is read after a restart, so the money, the held object and the level must all have
  // been saved.
  game.Restart();
  EXPECT_EQ(game.Game().TotalCurrency(), 2);
  EXPECT_EQ(game.Player().HeldObject(), LiftObjects().At(1));
  EXPECT_EQ(GameManager::Level(), 1);
}

TEST(Buying, EveryTenthObjectIsAMilestone) {
  // Level 9 buys the tenth object and level 59 the sixtieth. Both are reported to analytics and to
  // the social network, but only the tenth has an attribution token, "lvl010".
  for (const auto& [level, analytics, tokens] : {std::tuple{9, "Level 10", 1}, std::tuple{59, "level 60", 0}}) {
    Playtest game{Calm().AtLevel(level).WithMoney(1e15)};
    const Vendors::Journals& journals = Service<Vendors>().journals;
    game.Press("BuyNext");
    EXPECT_EQ(journals.mobileAnalytics.Count(analytics), 1);
    EXPECT_EQ(journals.socialNetwork.Count("Level " + std::to_string(level + 1) + " Completed"), 1);
    EXPECT_EQ(journals.attribution.Count("lvl0" + std::to_string(level + 1)), tokens);
  }
}

TEST(Restarting, TheLevelIsThatOfTheSelectedObject) {
  Playtest game{Calm().AtLevel(6)};
  LiftObjects().SellectItem(*LiftObjects().items[2], false);
  // Selecting an earlier object leaves the level alone for the rest of the session. Only the next
  // start takes it from the selection, and the later objects stay unlocked.
  EXPECT_EQ(GameManager::Level(), 6);
  game.Restart();
  EXPECT_EQ(GameManager::Level(), 2);
  EXPECT_TRUE(LiftObjects().items[6]->Unlocked());
}

TEST(OldSaves, AreConvertedOnce) {
  Playtest game{NewPlayer()
                    .WithStored("Muscle", 1234)
                    .WithStored("MaxMuscle", 2000)
                    .WithStored("ObjectSkipOffers", R"({"OfferNumber": 6, "offered": true, "Extra": []})")
                    .WithStored("Weight_Save", R"({"items": [{"Id": "Donut", "Unlocked": true}, {"Id": "Hammer",
                        "Unlocked": true}, {"Id": "Gone", "Unlocked": true}], "SellectedItem": {"Id": "Donut"}})")};
  // The first start has already moved the old keys, so the restart below reads the converted data
  // alone.
  for (const char* key : {"Muscle", "MaxMuscle", "ObjectSkipOffers", "Weight_Save"})
    EXPECT_FALSE(Store::Has(key)) << key;

  game.Restart();
  EXPECT_EQ(game.Player().Muscle(), 1234);
  EXPECT_EQ(game.Player().MaxMuscle(), 2000);
  EXPECT_EQ(game.Player().HeldObject()->Id, "Donut");
  // Everything up to the furthest known unlocked object, the Hammer, counts as unlocked, even what
  // the old save did not name. The unknown "Gone" is passed over.
  for (const auto& item : LiftObjects().items)
    EXPECT_EQ(item->Unlocked(), item->index <= LiftObjects().Find("Hammer")->index);
  for (const auto& offer : game.Game().CurrentMap->ObjectSkipOffers) EXPECT_EQ(offer.offered, offer.OfferNumber == 6);
}

TEST(DamagedSaves, AreSetAsideAndTheGameStarts) {
  // Some of these are not JSON at all, one is cut short, and "[1]" and "{}" are well formed but of
  // the wrong shape.
  const std::pair<std::string, std::string> damaged[] = {{"PlayerInfo", "[1]"},
                                                         {"TotalCurrency", "lots"},
                                                         {"Garden_Save", "{}"},
                                                         {"Hats_Save", "{\"items\": 7"},
                                                         {"Upgrades", "x"}};
  Scenario start = Calm();
  for (const auto& [key, text] : damaged) start.WithStored(key, text);
  Playtest game{start};
  for (const auto& [key, text] : damaged) EXPECT_EQ(Store::GetText(key + "_Damaged"), text);

  // The profile is lost with the damaged text, so it has to be accepted again before taps count.
  game.Run(1);
  game.Press("Accept");
  game.TapFor(1);
  EXPECT_GT(game.Player().Muscle(), 0);
}

// Writes 1.234,5, as many players' phones do.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The escape is a byte of value 3, which means groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST(DamagedSaves, NumbersBeyondTheFiniteReadAsNoneAndMoneyComesBackExactlyInAnyLocale) {
  // The locale owns the facet and deletes it.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // Puts the locale back even when the ASSERT below leaves the test early. It is declared before
  // the game, so the game is gone by the time it runs.
  const struct Restore {
    std::locale locale;
    ~Restore() { std::locale::global(locale); }
  } restore{before};

  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Scenario start = Calm().WithStored("TotalCurrency", "1e999");
  start.preparations.push_back([] {
    Store::SetFloat("MuscleF", kInfinity);
    Store::SetFloat("MaxMuscleF", -kInfinity);
    Store::SetFloat("High_Score_Muscle", kInfinity);
  });
  Playtest game{start};
  EXPECT_EQ(game.Game().TotalCurrency(), 0);
  EXPECT_EQ(Store::GetText("TotalCurrency_Damaged"), "1e999");
  EXPECT_EQ(game.Player().Muscle(), 0);
  EXPECT_EQ(game.Player().MaxMuscle(), 0);
  game.Tap();
  game.Run(2);
  // Without this, a best and a muscle of 0 would be equal and the next check would prove nothing.
  ASSERT_GT(game.Player().Muscle(), 0);
  EXPECT_EQ(Store::GetFloat("High_Score_Muscle"), game.Player().Muscle()) << "a best of infinity would never be beaten";

  // The sum is 0.30000000000000004 as a double, so a save that rounds to fewer digits, or writes a
  // comma it cannot read back, shows up here.
  game.Game().SetTotalCurrency(0.1 + 0.2);
  game.Restart();
  EXPECT_EQ(game.Game().TotalCurrency(), 0.1 + 0.2);
}

TEST(RemoteItems, ReplaceTheListsUnlessTheyNameNothing) {
  Playtest game{Calm()
                    .WithRemote("Garden_Data_V1", R"({"ItemGroup": {"items": [
                        {"$type": "LiftObjectData, Brawnik", "Id": "Banana", "MuscleGain": 2147483647},
                        {"Id": "Donut"}, {"$type": "LiftObjectData, Other", "Id": "Hammer", "Cost": 5}]}})")
                    .WithRemote("Hats_ItemGroupValues", R"({"items": [{"Id": "Crown", "Cost": 9}, {"Id": "Cap"}]})")
                    .WithRemote("Color_ItemGroupValues", R"({"items": [{"Id": "No such colour"}]})")};
  // Donut has no "$type" and is left out, while Hammer is kept though its type names another
  // assembly. The hats need no type.
  EXPECT_THAT(Ids(LiftObjects()), ElementsAre("Banana", "Hammer"));
  EXPECT_THAT(Ids(*game.Game().GetItemGroup("Hats")), ElementsAre("Crown", "Cap"));
  // The remote list names no known colour, so the built-in one stays.
  EXPECT_GE(game.Game().GetItemGroup("Color")->items.size(), 12u);
  EXPECT_EQ(game.Player().HeldObject()->Id, "Banana") << "the saved selection is gone, so the first is taken";
  EXPECT_EQ(GameManager::Level(), 2);

  // Twice the largest int must stop at that int instead of wrapping round.
  game.Player().MuscleMultiplier = 2;
  EXPECT_EQ(game.Player().GainPerLift(), 2147483647);
}

TEST(PopupSlot, IdleLiftingComesBackHoweverPopupsOverlap) {
  Playtest game{Calm()};
  UIManager& hub = *UIManager::instance;
  // Closing when nothing is open must not upset the later calls. Two popups then open in a row,
  // and a second close must be harmless as well.
  hub.SetShowingPopup(nullptr);
  EXPECT_TRUE(game.Player().IdleClickEnabled);
  hub.SetShowingPopup(&game.Find("Shop"));
  hub.SetShowingPopup(&game.Find("Sell"));
  EXPECT_FALSE(game.Player().IdleClickEnabled);
  hub.SetShowingPopup(nullptr);
  hub.SetShowingPopup(nullptr);
  EXPECT_TRUE(game.Player().IdleClickEnabled);
}

}  // namespace
}  // namespace brawnik
