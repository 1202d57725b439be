/*
 * Runs team operations against a scripted backend and checks the request sent, the result handed
 * back, the log lines and the events. The fixture starts a client and fetches one team; the tests
 * call operations on it or on TeamManager and pump until the returned task is done. Outcome turns
 * results of different types, and the one expected exception, into text, so that a single table
 * can cover them. Teams live in the backend and change as operations succeed, so the table test
 * sets them up again before each case.
 */
#include <fmt/format.h>

#include "services/sdk/meta_data_utils.h"
#include "social/core/exceptions.h"
#include "social/social_fixture.h"
#include "social/team/team_manager.h"

namespace brawnik::social {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// These overloads stand above the templates because a template finds an overload for bool or
// std::string only if it is declared before it.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(const std::string& text) { return text; }
std::string Text(const Team& team) { return team.id; }
std::string Text(const TeamMember& member) { return member.id; }
// Ends each entry with a semicolon, so one team gives "ours;" and an empty list gives "". A list
// call that fails with an empty list therefore reads the same as one that found nothing.
template <class T>
std::string Text(const std::vector<T>& list) {
  std::string text;
  for (const T& entry : list) text += Text(entry) + ";";
  return text;
}

// Catches TeamOperationException alone; another exception type passes through and fails the test.
template <class T>
std::string Outcome(const Task<T>& task) {
  try {
    return Text(PumpUntilDone(task));
  } catch (const TeamOperationException& error) {
    return fmt::format("threw {}", error.what());
  }
}

// The local player leads "ours" and has asked to join "closed".
class TeamTest : public SocialTest {
 protected:
  // The teams must exist before GetTeam asks for one. The Heard call throws away "started", so
  // that a test hears just its own events.
  TeamTest() {
    ResetTeams();
    StartClient();
    Heard();
    ours = PumpUntilDone(TeamManager::GetTeam("ours"));
  }

  // Role 0 marks a player who has asked to join but is not a member yet, as "newcomer" is in
  // "ours" and the local player is in "closed". Higher roles are members.
  void ResetTeams() {
    backend.Call("add_team", {{"team_id", "closed"}, {"roles", {{kMe, 0}}}, {"team_type", 1}, {"required_level", 9}});
    backend.Call("add_team", {{"team_id", "ours"}, {"roles", {{kMe, 3}, {"pat", 1}, {"newcomer", 0}}}});
  }

  Team ours;
};

// Runs each operation twice: once against a working backend, then against a single 409 answer.
// Failures end in false, an empty text or list, or, for CreateTeam, an exception.
TEST_F(TeamTest, EveryOperationPostsItsBodyAndHasItsResultAndItsFailure) {
  // Comes back as the level 5 in the body of the suggestion request.
  MetaDataUtils::GetInstance().Save(meta_key::kCurrentLevel, 5);
  const TeamMember pat{.id = "pat"};
  const json aboutPat{{"target_social_id", "pat"}}, aboutNewcomer{{"target_social_id", "newcomer"}};
  // Shared by UpdateTeamInfoAsync and CreateTeam, which take these values in different orders.
  // CreateTeam is given no capacity, yet has to send 50.
  const json details{{"name", "A"},    {"badge", 3},           {"description", "d"},
                     {"team_type", 1}, {"required_level", 10}, {"capacity", 50}};
  // An empty outerLine means that the service's line is the only one expected, as for GetMyTeamId.
  const struct {
    std::function<std::string()> run;
    std::string path;
    json body;
    std::string result, failedResult, serviceLine, outerLine;
  } cases[] = {
      {[] { return Outcome(TeamManager::SuggestedTeams()); },
       "/team/suggest",
       {{"level", 5}},
       "ours;",
       "",
       "Error getting teams",
       "<TeamManager> Error getting suggested teams: Failed to retrieve teams list"},
      {[] { return Outcome(TeamManager::Search(" of ")); },
       "/team/search",
       {{"search", " of "}},
       "closed;ours;",
       "",
       "Error getting teams",
       "<TeamManager> Error getting suggested teams: Failed to retrieve teams list"},
      {[] { return Outcome(TeamManager::GetTeam("closed")); },
       "/team/detail",
       {{"team_id", "closed"}},
       "closed",
       "",
       "Error getting team closed",
       "<TeamManager> Error getting team: Failed to retrieve team closed"},
      {[] { return Outcome(TeamManager::GetMyTeamId()); }, "/player", {}, "ours", "", "Error getting my team ID", ""},
      {[] { return Outcome(TeamManager::GetMyJoinRequests()); },
       "/team/player_join_requests",
       {},
       "closed;",
       "",
       "Error getting player join requests",
       "<TeamManager> Error getting my join requests : Failed to get team join requests"},
      {[&] { return Outcome(ours.JoinAsync()); },
       "/team/join",
       {{"team_id", "ours"}},
       "true",
       "false",
       "Error joining team ours",
       "<Team> Failed to join team: Failed to join team ours"},
      {[&] { return Outcome(ours.LeaveAsync()); },
       "/team/leave",
       {},
       "true",
       "false",
       "Error leaving team",
       "<Team> Failed to leave team: Failed to leave team"},
      {[&] { return Outcome(ours.UpdateTeamInfoAsync("A", 50, 10, TeamType::CLOSED, "d", 3)); }, "/team/update",
       details, "true", "false", "Error updating team", "<Team> Failed to update team info: Failed to update team"},
      {[&] { return Outcome(ours.KickMemberAsync(pat)); }, "/team/kick_member", aboutPat, "true", "false",
       "Error kicking member", "<Team> Failed to kick member: Failed to kick team member"},
      {[&] { return Outcome(ours.GetJoinRequestsAsync()); },
       "/team/join_requests",
       {},
       "newcomer;",
       "",
       "Error getting join requests",
       "<Team> Failed to get join requests: Failed to get team join requests"},
      {[&] { return Outcome(ours.AcceptJoinRequestAsync("newcomer")); }, "/team/accept", aboutNewcomer, "true", "false",
       "Error accepting join request", "<Team> Failed to accept join request: Failed to accept join request"},
      {[&] { return Outcome(ours.RejectJoinRequestAsync("newcomer")); }, "/team/reject", aboutNewcomer, "true", "false",
       "Error rejecting join request", "<Team> Failed to reject join request: Failed to reject join request"},
      {[&] { return Outcome(ours.IncrementStatAsync(4, "lifts")); },
       "/team/stat/increment",
       {{"incr_val", 4}, {"stat_meta_id", "lifts"}},
       "true",
       "false",
       "Error incrementing objective",
       "<Team> Error incrementing objective: Failed to increment objective"},
      {[&] { return Outcome(pat.PromoteMemberAsync()); }, "/team/promote_member", aboutPat, "true", "false",
       "Error promoting member", "<TeamMember> Failed to promote member: Failed to promote team member"},
      {[&] { return Outcome(pat.DemoteMemberAsync()); }, "/team/demote_member", aboutPat, "true", "false",
       "Error demoting member", "<TeamMember> Failed to demote member: Failed to demote team member"},
      {[] { return Outcome(TeamManager::CreateTeam("A", 3, "d", TeamType::CLOSED, 10)); }, "/team/create", details,
       "made-2", "threw Failed to create team", "Error creating team",
       "<TeamManager> Error creating team: Failed to create team"},
  };
  for (const auto& operation : cases) {
    SCOPED_TRACE(operation.path);
    // Undoes what the previous case did, such as leaving the team or kicking "pat".
    ResetTeams();
    EXPECT_EQ(operation.run(), operation.result);
    // Takes the newest request, so the operation must send nothing further after its own.
    const ReceivedRequest request = backend.Received().back();
    EXPECT_EQ(request.path, "/proxy/api/v1" + operation.path);
    // Compares just the listed keys: extra keys in the request pass, and a case with an empty body
    // checks none.
    for (const auto& [key, value] : operation.body.items()) EXPECT_EQ(request.body.at(key), value) << key;

    // Limited to one answer, so that the next case meets a working backend again.
    backend.Script(operation.path, {.status = 409, .body = R"({"error_code": 7, "msg": "no"})", .times = 1});
    log.clear();
    EXPECT_EQ(operation.run(), operation.failedResult);
    // Keeps the lines of Team, TeamMember, TeamManager and TeamService, whose tags share this
    // start. The comparison below then also proves that the service logs before its caller.
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("<Team"); });
    std::vector<std::string> expected{"<TeamService> " + operation.serviceLine + ": Error 7: no"};
    if (!operation.outerLine.empty()) expected.push_back(operation.outerLine);
    EXPECT_EQ(log, expected);
  }
}

TEST_F(TeamTest, ATeamShowsItsAnswerAndOnlyThoseWhoHaveJoinedCount) {
  EXPECT_EQ(std::tie(ours.name, ours.description, ours.country), std::make_tuple("Name of ours", "We lift", "NZ"));
  EXPECT_THAT((std::array{ours.stars, ours.capacity, ours.size, ours.requiredLevel, ours.weeklyHelps, ours.badgeId,
                          ours.count}),
              ElementsAre(7, 30, 2, 2, 11, 4, 1));
  // 1 shifted by 40 does not fit in 32 bits, so a narrower Goal would fail here.
  EXPECT_EQ(ours.TeamStat.value().CurrentObjectives.at(0).Goal, 1LL << 40);
  // The raw list still holds "newcomer" with role 0, while GetTeamMembers leaves it out. That puts
  // "pat" at index 1 of members, which the next lines use.
  EXPECT_EQ(Text(ours.members), "newcomer;pat;social-me;");
  EXPECT_EQ(Text(ours.GetTeamMembers()), "pat;social-me;");
  EXPECT_EQ(ours.members[1].GetProfile().playerName, "Name of pat");
  EXPECT_TRUE(ours.IsMember());
  // Having asked to join "closed" with role 0 does not make the player a member.
  EXPECT_FALSE(PumpUntilDone(TeamManager::GetTeam("closed")).IsMember());

  Team none;
  EXPECT_FALSE(none.IsMember());
  EXPECT_THAT(none.GetTeamMembers(), IsEmpty());
  EXPECT_FALSE(PumpUntilDone(none.JoinAsync()));
}

// The answer's name replaces the old one, but its differing id and country are ignored.
TEST_F(TeamTest, ARefreshKeepsTheTeamsIdentityAndSurvivesOddMembers) {
  backend.Script("/team/kick_member", {.status = 200, .body = R"({"team_id": "other", "name": "New", "country": "FR",
      "team_members": [{"social_id": "bare", "role": 1}, {"social_id": "odd", "role": 9, "player_info": null}]})"});
  // The argument is an element of the very list that the answer replaces while the operation runs.
  EXPECT_TRUE(PumpUntilDone(ours.KickMemberAsync(ours.members[1])));
  EXPECT_EQ(std::tie(ours.id, ours.name, ours.country), std::make_tuple("ours", "New", "NZ"));
  EXPECT_EQ(Text(ours.members), "bare;odd;");
  // "odd", with role 9 and a null player_info, stays in members but does not count as joined;
  // "bare", with role 1 and no player_info, does.
  EXPECT_EQ(Text(ours.GetTeamMembers()), "bare;");
}

TEST_F(TeamTest, AnEmptyAnswerFailsOnlyWhereItsContentIsNeeded) {
  backend.Script("", {.status = 201});
  EXPECT_EQ(Outcome(ours.JoinAsync()), "false");
  // A failed join leaves the team as it was.
  EXPECT_EQ(ours.name, "Name of ours");
  // The text differs from the "Failed to create team" of a refused request, since here the request
  // itself succeeded.
  EXPECT_EQ(Outcome(TeamManager::CreateTeam("A", 3, "d", TeamType::OPEN, 1)), "threw The answer holds no team");
  // The backend's own "ours" has a capacity of 30, so 50 shows that nothing was read from an
  // answer.
  EXPECT_EQ(PumpUntilDone(TeamManager::GetTeam("ours")).capacity, 50);

  // Drops the lines of the failures above. The operations below need no content, so they must
  // succeed, or find nothing, without a team line in the log.
  log.clear();
  EXPECT_EQ(Outcome(ours.LeaveAsync()), "true");
  EXPECT_EQ(Outcome(TeamManager::SuggestedTeams()), "");
  EXPECT_EQ(Outcome(TeamManager::GetMyTeamId()), "");
  EXPECT_THAT(log, Not(Contains(testing::StartsWith("<Team"))));
}

TEST_F(TeamTest, EventsComeInOrderAndBeforeTheRefresh) {
  TeamManager::OnTeamCreated().Connect(Hear("created"));
  // Reads the name at the moment of the event. Hearing "stale" proves that the event is raised
  // before the answer is written into the team.
  TeamManager::OnTeamJoined().Connect([&] { HearText("joined")(ours.name); });
  TeamManager::OnTeamLeft().Connect(Hear("left"));
  ours.name = "stale";
  PumpUntilDone(ours.JoinAsync());
  PumpUntilDone(ours.LeaveAsync());
  PumpUntilDone(TeamManager::CreateTeam("A", 3, "d", TeamType::OPEN, 1));
  // Creating a team raises "created" and then "joined"; by then the earlier join has refreshed the
  // name.
  EXPECT_THAT(Heard(), ElementsAre("joined: stale", "left", "created", "joined: Name of ours"));

  // An exception from a handler turns the operation into a failure, with its text in the service's
  // log line, and does not reach the caller.
  TeamManager::OnTeamLeft().Connect([] { throw std::runtime_error("host"); });
  EXPECT_FALSE(PumpUntilDone(ours.LeaveAsync()));
  EXPECT_THAT(log, Contains("<TeamService> Error leaving team: host"));
}

// The temporary Team is destroyed at the end of this statement, before the request is pumped, so
// the task must not depend on the object it was started from.
TEST_F(TeamTest, ATeamMayBeDroppedWhileItsRequestIsUnderWay) {
  const Task<bool> joined = std::make_unique<Team>(ours)->JoinAsync();
  EXPECT_TRUE(PumpUntilDone(joined));
}

TEST_F(TeamTest, TheHealthCheckFollowsTheBackend) {
  EXPECT_TRUE(PumpUntilDone(TeamManager::IsUserOnline()));
  backend.GoDown();
  EXPECT_FALSE(PumpUntilDone(TeamManager::IsUserOnline()));
  EXPECT_THAT(log, Contains(testing::StartsWith("<TEAM> Server health check failed: ")));
}

}  // namespace
}  // namespace brawnik::social
