/*
 * Feeds the game bad values for its documented keys and checks that it stays playable. A Spoiler
 * turns a good value into a bad one, Spoiled writes the results into a Scenario and PlayThrough
 * plays it; an exception there makes Failure halve the list of targets until the culprits are
 * found. The last test turns this round: it plays with good values and compares the keys that the
 * game used with the documented ones.
 */
#include <gmock/gmock.h>

#include <limits>
#include <span>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "documented_keys.h"
#include "platform/storage/key_log.h"
#include "platform/storage/store.h"
#include "random_player.h"

namespace brawnik {
namespace {

using Json = nlohmann::ordered_json;
using Place = DocumentedKey::Place;

// One step from everything: a gift, a battle, the big sell multiplier, the review prompt and the offline screen.
Scenario Base() {
  Scenario scenario = Crowded(ReturningPlayer().AtLevel(1).WithMuscle(300).WithMoney(1000));
  scenario.settings.device = DeviceKind::Android;
  scenario.frameSeconds = 0.125;
  return scenario.WithStored("Rated", 0)
      .WithStored("MultipliedSellTotalShowAfterClick", 8)
      .WithRemote("ReviewLevel", "2")
      .WithRemote("ShowAllPowerupButtonsStartup", "true")
      .WithRemote("StartupPowerupButtonAfterLevel", "1");
}

void VisitEverything(Playtest& game, RandomPlayer& player) {
  const std::vector<std::vector<std::string>> errands{
      {"SellMultiplied"},
      {"TakeObjectSkip"},
      {"Upgrades", "Buy Lift Speed", "Buy Earning", "WatchAdFor Offline Income"},
      {"BuyNext"},
      {"Shop", "HatsTab", "Cap Tile", "ShopBuy"},
      {"Paint", "SavePaint", "Skins"},
      {"Battle", "Fight"},
      {"TakeMiniPopup"},
      {"2X MUSCLE", "Sell"},
      {"Settings", "Privacy"}};
  game.Run(3);  // for the gift
  // A bad value may switch a feature off, so nothing is checked here. The last test checks that
  // with good values the visit reaches the screens it lists.
  for (const auto& errand : errands) player.Try(errand);
  player.ReturnToPlay();
  game.TapFor(8);  // for a fever
  player.ReturnToPlay();
}

// What the bad values made the game save must load again.
void PlayThrough(const Scenario& scenario) {
  Playtest game{scenario};
  // The fixed seed keeps the random choices alike from run to run, which helps Failure when it
  // plays a part of the targets again.
  RandomPlayer player(game, 1);
  VisitEverything(game, player);
  game.Restart(3600);
  player.ReturnToPlay();
}

// A key, or one member of its record wherever that occurs.
struct Target {
  DocumentedKey key;
  // Empty for the whole value.
  std::string member;
};

// Gives the bad value for a good one, or nothing when it has none of that type.
using Spoiler = std::function<std::optional<Json>(const Json& good)>;

void ForEachMember(Json& json, const std::function<void(const std::string& name, Json& value)>& visit) {
  if (!json.is_structured()) return;
  for (const auto& entry : json.items()) {
    // Children come before their parent, so visit may replace a value without cutting off the walk
    // inside it. For {"a": [{"b": 1}]} it gets b and then a; list elements are entered but have no
    // name to visit.
    ForEachMember(entry.value(), visit);
    if (json.is_object()) visit(entry.key(), entry.value());
  }
}

Json GoodValue(const DocumentedKey& key) {
  if (key.type == "JSON") return Json::parse(key.example);
  if (key.type == "flag") return true;
  return key.type == "text" ? Json("text") : key.type == "integer" ? Json(1) : Json(1.5);
}

void Put(Scenario& scenario, const DocumentedKey& key, const Json& value) {
  // Text goes in without the quotes that dump() would add. Besides, dump() would throw on the
  // invalid UTF-8 of the garbage value.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  if (key.place == Place::Remote) {
    scenario.WithRemote(key.name, text);
  } else if (value.is_number_float() && key.type != "number as text") {
    scenario.preparations.push_back([key, number = value.get<float>()] { Store::SetFloat(key.name, number); });
  } else if (value.is_number_integer() || value.is_boolean()) {
    scenario.WithStored(key.name, value.is_boolean() ? int{value.get<bool>()} : value.get<int>());
  } else {
    scenario.WithStored(key.name, text);
  }
}

Scenario Spoiled(std::span<const Target> targets, const Spoiler& spoil) {
  Scenario scenario = Base();
  // One value for each key, shared by all its targets, so that damage adds up: with members x and
  // y of one record as targets, the last Put writes both bad. Starting from the good value each
  // time would undo the first.
  std::map<std::pair<Place, std::string>, Json> values;
  for (const Target& target : targets) {
    Json& value = values.try_emplace({target.key.place, target.key.name}, GoodValue(target.key)).first->second;
    // Dereferenced without a check: a target with no member is allowed only where the spoiler has
    // a value for the whole key. Share asks for that first, and the unreadable values exist for
    // every type.
    if (target.member.empty()) value = *spoil(value);
    ForEachMember(value, [&](const std::string& name, Json& member) {
      if (name == target.member) member = spoil(member).value_or(member);
    });
    Put(scenario, target.key, value);
  }
  return scenario;
}

// Narrows a failure down to the fewest targets that show it.
std::string Failure(std::span<const Target> targets, const Spoiler& spoil) try {
  PlayThrough(Spoiled(targets, spoil));
  return "";
} catch (const std::exception& error) {
  // Both halves are played, so two separate culprits are both named. If each half passes alone,
  // the failure needs values from both, and the whole list is reported. One bad target among 8 is
  // found by way of 4, 2 and 1.
  if (const std::size_t half = targets.size() / 2; half > 0) {
    const std::string narrowed = Failure(targets.first(half), spoil) + Failure(targets.subspan(half), spoil);
    if (!narrowed.empty()) return narrowed;
  }
  std::string culprits;
  for (const auto& [key, member] : targets)
    culprits += fmt::format("{} \"{}\" {}; ", key.place == Place::Remote ? "remote" : "stored", key.name, member);
  return culprits + error.what() + "\n";
}

struct Damage {
  const char* name;
  Spoiler spoil;
};

Spoiler Always(Json bad) {
  return [bad](const Json&) { return std::optional<Json>(std::in_place, bad); };
}

// These leave a key at its default, so none hides another and all can be spoiled at once.
using UnreadableValues = testing::TestWithParam<Damage>;

TEST_P(UnreadableValues, LeaveTheGamePlayable) {
  std::vector<Target> targets;
  for (const DocumentedKey& key : DocumentedKeys()) targets.push_back({key, ""});
  EXPECT_EQ(Failure(targets, GetParam().spoil), "");
}

INSTANTIATE_TEST_SUITE_P(
    InEveryKey, UnreadableValues,
    testing::Values(Damage{"Empty", Always("")}, Damage{"Garbage", Always("{\"%s{}\\ \xff\xfe\n💪")},
                    Damage{"NaNAsText", Always("NaN")}, Damage{"NaN", Always(std::numeric_limits<double>::quiet_NaN())},
                    Damage{"WrongType", [](const Json& good) { return good.is_number() ? Json("[1]") : Json(7); }},
                    Damage{"ListOfNull", Always("[null]")}, Damage{"NoMembers", Always("{}")}),
    [](const auto& info) { return info.param.name; });

// Keeps integers integers and reals reals, so that only the size is bad and not the type. With -7
// and -7.5, a 3 becomes -7 and [1.5, 2.5] becomes [-7.5]. Anything else gets no bad value.
Spoiler Numbers(int integer, double real) {
  return [=](const Json& good) -> std::optional<Json> {
    const auto like = [=](const Json& number) { return number.is_number_float() ? Json(real) : Json(integer); };
    if (good.is_number()) return like(good);
    if (good.is_array() && !good.empty() && good[0].is_number()) return Json::array({like(good[0])});
    return std::nullopt;
  };
}

// The counterpart for flags, texts, lists and objects. An object loses its members, and a list is
// exchanged for the given one.
Spoiler Others(bool flag, std::string text, Json list) {
  return [=](const Json& good) -> std::optional<Json> {
    if (good.is_boolean()) return Json(flag);
    if (good.is_string()) return Json(text);
    if (good.is_structured()) return good.is_array() ? list : Json::object();
    return std::nullopt;
  };
}

// One of these may switch a feature off and so hide another. Hence each run takes every so-manyth, which parts the
// keys of a feature, since they are neighbours on the page. What early versions stored replaces today's save, and gets
// a last run of its own.
const int kShares = 5 * Thoroughness();

std::vector<Target> Share(int share, const Spoiler& spoil) {
  std::vector<Target> targets;
  int count = 0;
  for (const DocumentedKey& key : DocumentedKeys()) {
    // A set, because a member that recurs in the entries of a list makes one target, which Spoiled
    // applies wherever the name occurs.
    std::set<std::string> members;
    Json good = GoodValue(key);
    if (key.type != "JSON" && spoil(good)) members.insert("");
    ForEachMember(good, [&](const std::string& name, const Json& value) {
      if (spoil(value)) members.insert(name);
    });
    for (const std::string& member : members) {
      // With 5 shares, targets 0, 5 and 10 go to run 0. Keys of early versions all get number 5,
      // one past the others, and do not advance the count.
      if ((key.place == Place::EarlyStore ? kShares : count++ % kShares) == share) targets.push_back({key, member});
    }
  }
  return targets;
}

using ExtremeValues = testing::TestWithParam<std::tuple<Damage, int>>;

TEST_P(ExtremeValues, LeaveTheGamePlayable) {
  const auto& [damage, share] = GetParam();
  EXPECT_EQ(Failure(Share(share, damage.spoil), damage.spoil), "");
}

// The + 1 adds the run for early versions, as Range leaves out its end. Names such as Zero0 join
// the damage and the share, since each test needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    InEveryKey, ExtremeValues,
    testing::Combine(testing::Values(Damage{"Zero", Numbers(0, 0)}, Damage{"Negative", Numbers(-7, -7.5)},
                                     Damage{"Tiny", Numbers(1, 2e-38)},
                                     Damage{"Largest", Numbers(std::numeric_limits<int>::max(), 3e38)},
                                     Damage{"Lowest", Numbers(std::numeric_limits<int>::min(), -3e38)},
                                     Damage{"Hollow", Others(false, "", Json::array())},
                                     Damage{"Odd",
                                            Others(true, "../{}%s\n" + std::string(2000, 'W'), Json::parse("[{}]"))}),
                     testing::Range(0, kShares + 1)),
    [](const auto& info) { return std::get<Damage>(info.param).name + std::to_string(std::get<int>(info.param)); });

TEST(DocumentedKeys, AreAllThatTheGameUsesAndItAcceptsTheirExamples) {
  Scenario scenario = Base();
  scenario.preparations.insert(scenario.preparations.begin(), [] { Service<KeyLog>(); });
  KeyLog undocumented;
  {
    Playtest game{scenario};
    RandomPlayer player(game, 1);
    VisitEverything(game, player);
    for (const char* screen : {"BattleScreen", "SkinSaved", "ActivePowerup", "RateUI", "PowerupOffer", "GiftScreen",
                               "ObjectSkip", "MiniPopup"}) {
      // A screen missed here would mean that the tests above spoil its keys without trying them.
      EXPECT_TRUE(player.ScreensSeen().contains(screen)) << screen;
    }
    // Quitting first lets the log take in the keys used on the way out. It is copied before the
    // game goes.
    game.GetRuntime().Quit();
    undocumented = Service<KeyLog>();
  }
  for (const DocumentedKey& key : DocumentedKeys()) {
    (key.place == Place::Remote ? undocumented.remote : undocumented.stored).erase(key.name);
    // The examples go into the scenario only now, for the second game, which must accept them
    // without complaint.
    if (key.type == "JSON") Put(scenario, key, GoodValue(key));
  }
  EXPECT_THAT(undocumented.stored, testing::IsEmpty());
  EXPECT_THAT(undocumented.remote, testing::IsEmpty());

  Playtest game{scenario};
  RandomPlayer(game, 1).Try({"Battle"});
  for (const char* complaint : {"damaged", "malformed", "not used"}) EXPECT_FALSE(game.Logged(complaint)) << complaint;
}

}  // namespace
}  // namespace brawnik
