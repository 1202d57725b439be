/*
 * Brings up the consent, review, privacy and debug console screens, which depend on answers or
 * settings from outside the game. Those are supplied up front, as remote values, stored values or
 * a response placed in the core, and the scripts then press their way to the screen.
 */
#include "services/sdk/tolvane_core.h"
#include "shot.h"

namespace brawnik {
namespace {

Scenario OnTheLoadingScreen() {
  Scenario start = NewPlayer().WithRemote("tolvane_minimum_time_to_load_gamescene", "2.5");
  start.staysOnLoadingScreen = true;
  return start;
}

Scenario AtLevelThree() { return ReturningPlayer().Undisturbed().AtLevel(3).WithMuscle(80); }

// Gives the core the answer that a publisher's server would.
void AskForConsent(Playtest& game) {
  // The response is set before any time runs in this script, so it is in place when the loading
  // screen comes to need it.
  TolvaneCore::Instance->openResponse = {.consent_required = true,
                                         .gdpr_options = {{{"Privacy policy", "https://example.com/privacy"},
                                                           {"Terms of use", "https://example.com/terms"}}}};
  game.RunUntilDisplayed("ConsentScreen");
  game.Run(1);
}

void RateFourStars(Playtest& game) {
  game.Run(1);
  game.Press("Star4");
  game.Run(1);
}

void OpenPrivacy(Playtest& game) {
  game.Press("Settings");
  game.Run(1);
  game.Press("Privacy");
  game.Run(1);
}

void OpenConsole(Playtest& game) {
  game.TapFor(3);
  game.Press("Sell");
  game.Press("ConsoleOpen");
  game.Run(1);
}

// The player's level, 3, matches the review level given here. Keep this above the two review
// shots: they copy it while the file's constants are initialised, which happens in order of
// definition.
const Scenario kUnrated = AtLevelThree().WithStored("Rated", 0).WithRemote("ReviewLevel", "3");

const Shot kConsent{"consent", {OnTheLoadingScreen(), AskForConsent}};
const Shot kReviewPrompt{"review_prompt", {kUnrated, [](Playtest& game) { game.Run(0.8); }}};
const Shot kStoreReview{"store_review", {kUnrated, RateFourStars}};
const Shot kPrivacy{"privacy", {AtLevelThree(), OpenPrivacy}};
const Shot kDebugConsole{
    "debug_console",
    {AtLevelThree().WithRemote("admin_mode", "true").WithRemote("tolvane_logs_enabled", "true"), OpenConsole}};

}  // namespace
}  // namespace brawnik
