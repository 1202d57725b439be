// A host of the social client: it prints the player's profile, posts a score, lists the tournaments and adds a score to
// the first running one, and says hello in the chat of the player's team, which it can also create.

#include <fmt/format.h>

#include <algorithm>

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
  // Both callbacks hold their own copies of this object, so a signal that keeps one after Wait has
  // returned, as the chat's do, refers to no dead local.
  const Completion<> outcome;
  start([=] { outcome.Complete(); }, [=](const std::string& error) { outcome.Fail(std::runtime_error(error)); });
  host.Await(outcome.GetTask());
}

void StartClient(SocialHost& host, TolvaneEnvironment environment) {
  Social& social = Social::Instance();
  // The two callbacks go in before Init is called, so an outcome that Init reports at once still
  // reaches them.
  Wait(host, [&](Callback<> onDone, ErrorCallback onError) {
    social.OnInitializeCallback = onDone;
    social.OnInitializeFailedCallback = onError;
    social.Init({environment});
  });
  // Reached only after a successful Init, since Wait throws on failure.
  const Player player = social.GetPlayer();
  fmt::print("Player: {} ({}) from {}\n", player.playerName, player.socialId, player.country);
}

// The lambdas capture the local leaderboard by reference, which holds because Wait does not return
// normally before the operation is over. Init must finish before AddScore, and the board player is
// read only after both.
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

// Joins the first running tournament, if the player has not yet, and adds the score to it.
void PostTournamentScore(SocialHost& host, int score) {
  // Keep this in a named local: the iterator and the reference below both point into it.
  const auto tournaments = TournamentManager::GetTournaments();
  const auto running =
      std::ranges::find_if(*tournaments, [](const auto& tournament) { return tournament->IsRunning(); });
  // fmt::print returns void, so its call can be returned. Leaving here also keeps the end iterator
  // from being dereferenced.
  if (running == tournaments->end()) return fmt::print("No running tournament\n");
  Tournament& tournament = **running;
  // Joining has to be over before the score is added, hence two waits in a row and not one.
  if (!tournament.HasJoined) {
    Wait(host, [&](Callback<> onDone, ErrorCallback onError) { tournament.Join(IgnoringResult(onDone), onError); });
  }
  Wait(host, [&](Callback<> onDone, ErrorCallback onError) { tournament.AddScore(score, onDone, onError); });

  // The rows are copied out before onDone ends the wait, because the callback only gets a
  // reference to them.
  TournamentBoard board;
  Wait(host, [&](Callback<> onDone, ErrorCallback) {
    tournament.GetBoard([&board, onDone](const TournamentBoard& rows) {
      board = rows;
      onDone();
    });
  });
  const std::string me = Social::Instance().GetPlayer().socialId;
  // The player may be missing from the rows. With rows for "a" and "b" (30 points), player "b"
  // prints 30 and player "c" prints 0.
  const auto mine = std::ranges::find(board, me, &BoardPlayer::socialId);
  fmt::print("Score in tournament {}: {}\n", tournament.TournamentId(), mine == board.end() ? 0 : mine->score);
}

// A player who has a team keeps it and newTeamName is ignored. Without a team, a given name
// creates one, and an empty name ends the method with "No team".
void GreetTeam(SocialHost& host, const std::string& newTeamName) {
  std::string teamId = host.Await(TeamManager::GetMyTeamId());
  if (teamId.empty() && !newTeamName.empty()) {
    const Team created = host.Await(TeamManager::CreateTeam(newTeamName, 1, "", TeamType::OPEN, 0));
    fmt::print("Created the team {}\n", created.name);
    teamId = created.id;
  }
  if (teamId.empty()) return fmt::print("No team\n");
  // Fetched by id for a new team as well, so that both paths print from the same kind of record.
  const Team team = host.Await(TeamManager::GetTeam(teamId));
  fmt::print("Team: {} ({} of {})\n", team.name, team.size, team.capacity);

  const Handle<TeamChatManager> chat = host.Await(TeamChatManager::GetCurrentTeamChatAsync());
  if (!chat) throw std::runtime_error("The team's chat could not be found");
  // Both signals are connected before the message is sent, so that neither an early error nor the
  // message coming back is missed. Messages from team mates are printed too, but only one from the
  // player ends the wait.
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
  std::string newTeamName;
  int leaderboardId = 1, score = 10;
  bool development = false;
  CLI::App flags{"An example host of the social client"};
  flags.add_option("--settings", settingsFile, "The settings file, with the hosts and the game id")->required();
  flags.add_option("--data-dir", dataFolder, "Where the client keeps its store")->required();
  flags.add_option("--leaderboard", leaderboardId, "The leaderboard to post to")->capture_default_str();
  flags.add_option("--score", score, "The score to add to the leaderboard and to the running tournament")
      ->capture_default_str();
  flags.add_option("--create-team", newTeamName, "The name of a team to create when the player has none");
  flags.add_flag("--development", development, "Use the development hosts");
  // On a parse error or --help this macro returns from main, so nothing below runs without the two
  // required options.
  CLI11_PARSE(flags, argc, argv);

  try {
    // The order matters. StartClient comes first because the other steps work for the player it
    // signs in, and ListTournaments comes before PostTournamentScore because it runs
    // TournamentManager::Init. An exception from any step skips the rest, destroys the host and
    // ends with exit code 1.
    SocialHost host{AppSettings::Load(settingsFile), dataFolder};
    StartClient(host, development ? TolvaneEnvironment::Development : TolvaneEnvironment::Production);
    PostScore(host, leaderboardId, score);
    ListTournaments(host);
    PostTournamentScore(host, score);
    GreetTeam(host, newTeamName);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
