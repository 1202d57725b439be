/*
 * Drives the SDK's static entry points from outside and reads the effects in the store, the log
 * and the vendor journals. Most cases call Start, which builds a new runtime and core on the same
 * data folder, so a second Start stands for the next launch of the game. Remote values come either
 * from a configuration text passed to Start or from RemoteConfig::Set afterwards. Settings are
 * changed before Start, because that is when they are installed.
 */
#include "platform/device/device_facts.h"
#include "platform/device/store_review.h"
#include "platform/storage/json.h"
#include "platform/storage/store.h"
#include "services/sdk/analytics_records.h"
#include "services/sdk/brisko_ads_load.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/live_ops_offer_manager.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/mediation_version_reporter.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/sdk_fixture.h"
#include "services/sdk/tolvane.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Facade = SdkFixture;

// The default 5 differs from every parsed integer, so a 5 in the table means that the text was
// refused.
TEST_F(Facade, RemoteGettersGiveTheDefaultForWhatDoesNotParse) {
  struct Case {
    const char* text;
    int integer;
    float real;
  };
  // Signs may lead, trail or be brackets, so "(2)" is -2, but "(-2)" has two and is refused.
  // Thousands separators and an exponent pass for a real number only: "1.5" gives 1.5 as a float
  // and the default as an integer. "1e99" is beyond a float, and "4000000000" is beyond an int but
  // not a float.
  constexpr Case kCases[] = {{"12", 12, 12}, {" +7 ", 7, 7},  {"1.5", 5, 1.5f},       {"1,234.5", 5, 1234.5f},
                             {"(2)", 5, -2}, {"3-", 5, -3},   {"¤4", 5, 4},           {"-1e3", 5, -1000},
                             {"", 5, 5},     {"12x", 5, 5},   {"NaN", 5, 5},          {"1e99", 5, 5},
                             {"(-2)", 5, 5}, {"1.2,3", 5, 5}, {"4000000000", 5, 4e9f}};
  Start();
  for (const Case& c : kCases) {
    RemoteConfig::Set("k", c.text);
    EXPECT_EQ(RemoteConfig::GetInt("k", 5), c.integer) << c.text;
    EXPECT_EQ(RemoteConfig::GetFloat("k", 5), c.real) << c.text;
  }
  // The key still holds the last case, 4000000000, which is too large for an int but fits a long.
  EXPECT_EQ(RemoteConfig::GetLong("k", 5), 4'000'000'000);

  // Spaces and letter case do not matter for a boolean, but a number is not accepted as one.
  RemoteConfig::Set("yes", " TRUE ");
  RemoteConfig::Set("one", "1");
  EXPECT_TRUE(RemoteConfig::GetBool("yes", false));
  EXPECT_FALSE(RemoteConfig::GetBool("one", false));
}

TEST_F(Facade, ARemoteAnswerAddsItsCompletePairsAndAMalformedOneNothing) {
  // Six keys meet five values, so the last key has no partner. Of a repeated key the later value
  // wins, a null counts as absent, and an empty text is a value of its own.
  Start(
      R"({"tag":"A","data":{"keys":["kept","twice","twice","null","empty","unpaired"],"values":["1","2","3",null,""]}})");
  // The second key is an array, which spoils the whole answer: the good first pair must not be
  // applied either, so "kept" stays "1" and the tag stays "A".
  EXPECT_FALSE(RemoteConfig::Init(R"({"tag":"B","data":{"keys":["kept",[]],"values":["9","9"]}})"));

  EXPECT_EQ(RemoteConfig::GetInstance().GetTag(), "A");
  const std::pair<const char*, const char*> expected[] = {
      {"kept", "1"}, {"twice", "3"}, {"null", "default"}, {"empty", ""}, {"unpaired", "default"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(RemoteConfig::Get(key, "default"), value);

  std::vector<int> builtIn{1};
  // The first element is readable and the second is not. The caller's list must keep its built-in
  // content rather than end up with the 2 alone.
  RemoteConfig::Set("list", "[2,{}]");
  EXPECT_FALSE(RemoteConfig::GetRecord("list", builtIn));
  EXPECT_THAT(builtIn, ElementsAre(1));
}

TEST_F(Facade, ABagKeepsEightKeysOfATypeInTheirFirstOrder) {
  Start();
  Params bag;
  EXPECT_EQ(bag.ToString(), "no parameters");
  bag.Set("real", 0.5).Set("text", "x").CustomString("note");
  // Nine integer keys are offered, and the ninth, "i", is dropped with a log line. Setting "b"
  // again replaces its value in place and takes no new slot, so it works even when the type is
  // full.
  for (char key = 'a'; key <= 'i'; ++key) bag.Set(std::string(1, key), 1);
  bag.Set("b", 2);
  // Texts come before integers and integers before reals, whatever the order of the calls; the
  // custom text closes the list.
  EXPECT_EQ(bag.ToString(), "text: x, a: 1, b: 2, c: 1, d: 1, e: 1, f: 1, g: 1, h: 1, real: 0.5, customData: note");
  EXPECT_EQ(log, "You cannot set more than 8 int values for event parameters.\n");
}

TEST_F(Facade, AnEventListsTheKeysOfATypeBeforeItsValuesAndWhatIsUnknownAsNull) {
  EventData event;
  event.parameters.Set("n", 7);
  const std::string text = ToJson(event);
  // An unused key slot is written as null, while the integer value belonging to it is written as
  // 0.
  EXPECT_THAT(text, HasSubstr(R"("value_string8":null,"key_int1":"n","key_int2":null,)"));
  EXPECT_THAT(text, HasSubstr(R"("key_int8":null,"value_int1":7,"value_int2":0,)"));
  EXPECT_THAT(text, HasSubstr(R"("timezone_offset":"","user_id":null,)"));
}

TEST_F(Facade, LevelsAreCountedForTheRunAndForGood) {
  Start();
  Tolvane::LevelStarted(3, "Anvil");
  Tolvane::LevelCompleted(3, "Anvil");
  EXPECT_TRUE(RemoteConfig::GetInstance().IsFirstOpen());
  // The totals carry on from the data folder while the session's counts begin again: two level
  // starts in all, but one in this session.
  Start();
  EXPECT_FALSE(RemoteConfig::GetInstance().IsFirstOpen());
  Tolvane::LevelStarted(4, "Piano");

  EXPECT_EQ(Store::GetInt("tolvane_total_session_count"), 2);
  EXPECT_EQ(Store::GetInt("tolvane_level_start_count"), 2);
  EXPECT_EQ(Store::GetInt("tolvane_session_level_start_count"), 1);
  // The fallback of -1 shows that the 0 was really written at the start and is not just a missing
  // entry.
  EXPECT_EQ(Store::GetInt("tolvane_session_level_complete_count", -1), 0);
  EXPECT_EQ(Store::GetText("tolvane_last_level_id"), "Anvil");
  EXPECT_EQ(Store::GetText("tolvane_current_level_id"), "Piano");
  EXPECT_THAT(Journals().crashKeys.Details("total_level_completes"), ElementsAre("1"));
}

TEST_F(Facade, TheSdksOwnRatingPromptComesAtTheRemoteLevelOnAnIPhoneOnly) {
  for (const DeviceKind device : {DeviceKind::Android, DeviceKind::IPhone}) {
    settings.device = device;
    Start();
    int prompts = 0;
    Service<StoreReview>().launched.Connect([&prompts] { ++prompts; });
    // No remote level is set yet, so completing a level numbered -1 must not count as reaching it.
    Tolvane::LevelCompleted(-1);
    RemoteConfig::Set("vorrel_rate_us_show_on_level_completed", "2");
    // Only level 2 equals the remote level, which leaves one prompt on the iPhone and none on
    // Android.
    for (const int level : {1, 2, 3}) Tolvane::LevelCompleted(level);
    EXPECT_EQ(prompts, device == DeviceKind::IPhone ? 1 : 0);
  }
}

TEST_F(Facade, WithoutTheCoreNothingIsRecorded) {
  // A bare runtime without a call to TolvaneCore::Create; the calls below must return quietly.
  runtime.emplace();
  Tolvane::Event("early", 0);
  Tolvane::Transaction("Money", 0, 1, 1, "early");
  BriskoAdsLoad::FirstSceneLoading();
  EXPECT_THAT(Tolvane::RecentEvents().Entries(), IsEmpty());
  EXPECT_THAT(Journals().economy.Entries(), IsEmpty());
}

TEST_F(Facade, ATransactionReachesTheGroupAnalyticsWithoutOverflowing) {
  Start();
  Tolvane::Transaction("Money", 1, 20, 50, "MuscleSell");
  // The difference, the largest 64-bit integer plus 5, does not fit its type, so the amount stops
  // at 9223372036854775807. The first transaction is the plain case: 50 - 20 = 30.
  Tolvane::Transaction("Money", 1, -5, INT64_MAX, "MuscleSell");
  EXPECT_THAT(Journals().economy.Details("MuscleSell"),
              ElementsAre("Money 30 (20 to 50)", testing::StartsWith("Money 9223372036854775807 ")));
  EXPECT_FALSE(std::filesystem::exists(folder / "uploads.db")) << "without a host nothing piles up";
}

TEST_F(Facade, TheLogPrintsOnlyWhenAskedToAndNeverTheSecret) {
  settings.gameSecret = "5ecre7";
  Start();
  TolvaneLog::Log("Tag", "quiet");
  // The printed log is off by default, yet the breadcrumb is left all the same.
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(Journals().breadcrumbs.Count("INFO|Tag|quiet"), 1);

  Start(R"({"data":{"keys":["tolvane_logs_enabled"],"values":["True"]}})");
  // The masking has to come before the message splits up, since the log, the breadcrumb and the
  // exception all carry the replaced text.
  TolvaneLog::LogError("Tag", "bad key 5ecre7", true);
  EXPECT_THAT(log, HasSubstr("<Tag> bad key [secret]"));
  EXPECT_THAT(log, Not(HasSubstr("5ecre7")));
  EXPECT_EQ(Journals().breadcrumbs.Count("ERROR|Tag|bad key [secret]"), 1);
  EXPECT_THAT(Journals().exceptions.Names(), ElementsAre("[Tag] bad key [secret]"));
}

TEST_F(Facade, OffersAreAskedForOnlyWhenLiveOpsAreOn) {
  Start();
  LiveOpsOfferManager::GetInstance().RequestOffer("item_selected");
  EXPECT_THAT(Journals().liveOps.Entries(), IsEmpty());
  // One comes from the request the start-up makes by itself, the other from the call above.
  EXPECT_EQ(Journals().breadcrumbs.Count("ERROR|<OFFER>|Live-Ops Tool Disabled"), 2);

  // This is the second start on the same folder, hence the daily session count of 2 in the request
  // below.
  Start(R"({"data":{"keys":["live_ops_tool_enabled"],"values":["true"]}})");
  Tolvane::LevelStarted(7, "Sofa");
  BriskoEventUtils::GetInstance().CountRewarded();
  LiveOpsOfferManager::GetInstance().RequestOffer("item_selected");
  // The start-up's own request comes first, so the one under examination is the last entry.
  ASSERT_THAT(Journals().liveOps.Names(), ElementsAre("iap_init", "item_selected"));
  const auto request = nlohmann::json::parse(Journals().liveOps.Entries().back().detail);
  EXPECT_EQ(request["currentLevelId"], "Sofa");
  EXPECT_EQ(request["sessionRewardedCount"], 1);
  EXPECT_EQ(request["dailySessionCount"], 2);
  EXPECT_EQ(request["inventoryItems"][1]["max_amount"], 20);
  EXPECT_THAT(log, HasSubstr("welk: default\nwelk: False\nwelk: 0\n"));
}

TEST_F(Facade, RevenueReachesTheLifetimeValueThroughTheAdAdapterAndSurvivesARestart) {
  Start();
  BriskoAdsLoad::FirstSceneLoading();
  auto& adapter = *TolvaneCore::Instance->GetAdapter<BriskoTolvaneManager>();
  // The NaN must be skipped: once added, it would turn the sum into NaN for good. What remains is
  // 0.5 + 10 = 10.5.
  for (const float dollars : {0.5f, NAN, 10.f}) adapter.LogLtv(dollars, false);
  EXPECT_FALSE(LtvManager::GetInstance().IsBuyer());
  EXPECT_EQ(LtvManager::GetInstance().ConversionValue(), -1);
  // A purchase makes the player a buyer but leaves the lifetime revenue at 10.5, as the check
  // after the restart shows.
  adapter.LogIapLtv(2);
  LtvManager::GetInstance().UpdateConversionValue(3);
  EXPECT_THAT(Journals().attribution.Entries(), IsEmpty()) << "the fixed tokens are empty";

  Start();
  EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 10.5f);
  EXPECT_TRUE(LtvManager::GetInstance().IsBuyer());
  EXPECT_EQ(LtvManager::GetInstance().ConversionValue(), 3);
}

TEST_F(Facade, AdapterVersionsGoIntoCrashReportsAndABadFileIsOnlyLogged) {
  Start();
  for (const char* asset : {"data/absent.json", "data/time_bands.json", "sprites/interface/star.svg"}) {
    // Clearing for each file lets the check below demand exactly one breadcrumb from it.
    Journals().breadcrumbs.Clear();
    MediationVersionReporter::ReportVersionsToCrashReporter(asset);
    EXPECT_THAT(Journals().breadcrumbs.Names(), ElementsAre(HasSubstr("|MediationVersionReporter|")));
  }
  MediationVersionReporter::ReportVersionsToCrashReporter();
  EXPECT_THAT(Journals().crashKeys.Names(), ElementsAre("mediation_network_placeholder_android_adapter"));
}

TEST_F(Facade, TheCommonBlockDescribesTheDevice) {
  // The code is not simply the language part in capitals: "he" becomes IW and "be_BY" becomes BY.
  // "zh" alone is known, but "zh_TW" falls back to EN just as "hi_IN" does.
  const std::pair<const char*, const char*> languages[] = {{"de_AT", "DE"}, {"he_IL", "IW"}, {"be_BY", "BY"},
                                                           {"zh", "ZH"},    {"zh_TW", "EN"}, {"hi_IN", "EN"}};
  for (const auto& [locale, code] : languages) EXPECT_EQ(Utils::GetLanguageCode(locale), code);
  EXPECT_EQ(Utils::FormatUtcOffset(180), "03:00:00");
  // Offsets are in minutes: -210 is three and a half hours, with one sign in front of the whole.
  EXPECT_EQ(Utils::FormatUtcOffset(-210), "-03:30:00");

  Start();
  const std::pair<const char*, const char*> processors[] = {
      {"n/a", "unsupported_identifier"}, {"some arm core", "ARM64"}, {"x86_64", "x86_64"}};
  for (const auto& [type, arch] : processors) {
    // The type is changed after the start, so the architecture must be worked out at each call.
    Service<DeviceFacts>().processorType = type;
    EXPECT_EQ(Utils::GetDeviceCpuArch(), arch);
  }
}

// Test cases 1, 2 and 6 of RFC 4231.
TEST(Signature, MatchesThePublishedVectors) {
  EXPECT_EQ(Utils::SignString("Hi There", std::string(20, '\x0b')),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Utils::SignString("what do ya want for nothing?", "Jefe"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // The key of 131 bytes exceeds the 64-byte block of SHA-256, so HMAC has to hash it first.
  EXPECT_EQ(Utils::SignString("Test Using Larger Than Block-Size Key - Hash Key First", std::string(131, '\xaa')),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

}  // namespace
}  // namespace brawnik
