/*
 * Runs the social_host program as a child process against the test's backend and checks its exit
 * code and printed text. Settings and data go into the scratch folder, so several runs within one
 * test share their stored state just as they share the backend's. The chat tests also start a
 * LoopbackChat and must put its address into the settings before the first run.
 */
#include <sys/wait.h>

#include <cstdio>

#include "platform/storage/files.h"
#include "social/social_fixture.h"
#include "support/loopback_chat.h"

namespace brawnik::social {
namespace {

using namespace testing;

class ExampleHost : public SocialTest {
 protected:
  struct Outcome {
    int exitCode;
    std::string output;
  };

  // The flags go to the shell unquoted, so a value with a space needs quotes of its own, as in
  // --create-team 'Iron Club'. Error output is merged into the returned text.
  Outcome RunHost(std::string_view flags = "") {
    WriteFile(scratch.File("settings.json"), ToJson(settings));
    // This program runs on the real clock, where a busy machine could run into the time-out.
    WriteFile(scratch.File("host/remote_config.json"), R"({"data":{"keys":["social_player_timeout"],"values":["0"]}})");
    // The program is expected in the same folder as this test's executable, which the link in
    // /proc names.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("social_host");
    const std::string command =
        fmt::format("BRAWNIK_GAME_SECRET={0} '{1}' --settings '{2}/settings.json' --data-dir '{2}/host' {3} 2>&1",
                    backend.GameSecret(), program.string(), scratch.Path().string(), flags);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int is needed to tell EOF from a byte with the value 255.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A program ended by a signal has no exit code and yields -1, which matches neither 0 nor 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }
};

TEST_F(ExampleHost, PrintsTheProfileAndPostsAScoreToALeaderboardAndATournament) {
  backend.Call("set_tournament", {{"id", 7}, {"schedule_id", 1}});
  RunHost("--leaderboard 3 --score 20");
  const auto [exitCode, output] = RunHost("--leaderboard 3 --score 5");
  EXPECT_EQ(exitCode, 0);
  EXPECT_THAT(output, HasSubstr("Player: Name of social-"));
  EXPECT_THAT(output, HasSubstr("Score on leaderboard 3: 25\n"));
  // The second run adds its 5 to the 20 of the first on both boards. The pattern allows 3500 to
  // 3699 s, as real time passes between the setup and the output.
  EXPECT_THAT(output, ContainsRegex("Tournament 7: ends in 3[56][0-9][0-9] s\nScore in tournament 7: 25\n"));
}

TEST_F(ExampleHost, SaysHelloInTheChatOfThePlayersTeam) {
  LoopbackChat chat{backend};
  settings.productionChatHost = chat.Host();
  EXPECT_THAT(RunHost().output, EndsWith("No team\n"));

  const std::string me = "social-";  // without a publisher host no user id is assigned
  backend.Call("add_team", {{"team_id", "ours"}, {"roles", {{me, 1}}}});
  const auto [exitCode, output] = RunHost();
  EXPECT_EQ(exitCode, 0);
  EXPECT_THAT(output, EndsWith("Team: Name of ours (1 of 30)\nName of " + me + ": Hello, team!\n"));
}

TEST_F(ExampleHost, CreatesATeamWhenAskedToAndThePlayerHasNone) {
  LoopbackChat chat{backend};
  settings.productionChatHost = chat.Host();
  const auto [exitCode, output] = RunHost("--create-team 'Iron Club'");
  EXPECT_EQ(exitCode, 0);
  EXPECT_THAT(output,
              EndsWith("Created the team Iron Club\nTeam: Iron Club (1 of 50)\nName of social-: Hello, team!\n"));
  // The player already has a team, so the flag is ignored and no "Created" line is printed.
  EXPECT_THAT(RunHost("--create-team Other").output,
              EndsWith("Team: Iron Club (1 of 50)\nName of social-: Hello, team!\n"));
}

TEST_F(ExampleHost, SaysWhyItCannotStart) {
  backend.Script("/player", {.status = 403, .body = R"({"error_code":1,"msg":"banned"})"});
  const auto [exitCode, output] = RunHost();
  // The backend's own message is the last line, and the exit code is 1.
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(output, EndsWith("banned\n"));
}

}  // namespace
}  // namespace brawnik::social
