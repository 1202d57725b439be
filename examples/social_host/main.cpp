// A host of the social client: it prints the player's profile, posts a score, lists the tournaments, and says hello
// in the chat of the player's team.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "social/chat/team_chat_manager.h"
#include "social/core/leaderboard/leaderboard.h"
#include "social/core/social.h"
#include "social/core/social_host.h"
#include "social/team/team_manager.h"
#include "social/tournament/tournament_manager.h"

using namespace brawnik;
using namespace brawnik::social;

namespace {

// Pumps until the operation that `start(onDone, onError)` begins is over, and throws its error.
void Wait(SocialHost& host, const std::function<void(Callback<>, ErrorCallback)>& start) {
  const Completion<> outcome;
  start([=] { outcome.Complete(); }, [=](const std::string& error) { outcome.Fail(std::runtime_error(error)); });
  host.Await(outcome.GetTask());
}

void StartClient(SocialHost& host, TolvaneEnvironment environment) {
  Social& social = Social::Instance();
  Wait(host, [&](Callback<> onDone, ErrorCallback onError) {
    social.OnInitializeCallback = onDone;
    social.OnInitializeFailedCallback = onError;
    social.Init({environment});
  });
  const Player player = social.GetPlayer();
  fmt::print("Player: {} ({}) from {}\n", player.playerName, player.socialId, player.country);
}

void PostScore(SocialHost& host, int leaderboardId, int score) {
  Leaderboard leaderboard{leaderboardId};
  Wait(host, [&](Callback<> onDone, ErrorCallback onError) { leaderboard.Init(onDone, onError); });
  Wait(host,
       [&](Callback<> onDone, ErrorCallback onError) { leaderboard.AddScore(score, IgnoringResult(onDone), onError); });
  fmt::print("Score on leaderboard {}: {}\n", leaderboardId, leaderboard.GetBoardPlayer()->score);
}

void ListTournaments(SocialHost& host) {
  Wait(host, [](Callback<> onDone, ErrorCallback) { TournamentManager::Init(onDone); });
  const auto tournaments = TournamentManager::GetTournaments();
  for (const auto& tournament : *tournaments) {
    fmt::print("Tournament {}: {} in {} s\n", tournament->TournamentId(), tournament->IsRunning() ? "ends" : "starts",
               tournament->GetRemainingSeconds());
  }
}

void GreetTeam(SocialHost& host) {
  const std::string teamId = host.Await(TeamManager::GetMyTeamId());
  if (teamId.empty()) return fmt::print("No team\n");
  const Team team = host.Await(TeamManager::GetTeam(teamId));
  fmt::print("Team: {} ({} of {})\n", team.name, team.size, team.capacity);

  const Handle<TeamChatManager> chat = host.Await(TeamChatManager::GetCurrentTeamChatAsync());
  if (!chat) throw std::runtime_error("The team's chat could not be found");
  Wait(host, [&](Callback<> onDone, ErrorCallback onError) {
    chat->OnError.Connect([=](const std::string& title, const std::string& text) { onError(title + ": " + text); });
    chat->OnTextMessageReceived.Connect([=](const std::shared_ptr<TextMessage>& message) {
      fmt::print("{}: {}\n", message->Sender.name, message->Text);
      if (message->Sender.id == Social::Instance().GetPlayer().socialId) onDone();
    });
    chat->SendTextMessageAsync("Hello, team!").Forget();
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::string settingsFile, dataFolder;
  int leaderboardId = 1, score = 10;
  bool development = false;
  CLI::App flags{"An example host of the social client"};
  flags.add_option("--settings", settingsFile, "The settings file, with the hosts and the game id")->required();
  flags.add_option("--data-dir", dataFolder, "Where the client keeps its store")->required();
  flags.add_option("--leaderboard", leaderboardId, "The leaderboard to post to")->capture_default_str();
  flags.add_option("--score", score, "The score to add")->capture_default_str();
  flags.add_flag("--development", development, "Use the development hosts");
  CLI11_PARSE(flags, argc, argv);

  try {
    SocialHost host{AppSettings::Load(settingsFile), dataFolder};
    StartClient(host, development ? TolvaneEnvironment::Development : TolvaneEnvironment::Production);
    PostScore(host, leaderboardId, score);
    ListTournaments(host);
    GreetTeam(host);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
