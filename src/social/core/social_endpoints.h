/*
 * Lists the backend's addresses, each built from one declared above it. The constructor sets the
 * two roots from the hosts, and the default initialisers then append the paths. Members are
 * initialised in the order of their declaration, so a prefix must stay above the addresses that
 * use it. The strings are const: a table is fixed once made, and WithPlaceholder works on a copy.
 */
#pragma once

#include <string>
#include <string_view>

namespace brawnik::social {

// Every address of one environment. A caller fills in "{socialId}" and "{id}" with WithPlaceholder.
struct SocialEndpoints {
  // A host may carry a port.
  SocialEndpoints(std::string_view socialHost, std::string_view chatHost);

  // The bare root of the social host. Through Api, every address below except ChatEp starts with
  // it.
  const std::string HealthCheckEp;
  // The chat has its own host and path and uses a secure WebSocket, so a change to Api does not
  // move it.
  const std::string ChatEp;
  const std::string Api = HealthCheckEp + "/proxy/api/v1";

  const std::string PlayerApi = Api + "/player";
  // The local player's profile is fetched from the prefix itself, without a further segment.
  const std::string PlayerEp = PlayerApi;
  const std::string PlayerUp = PlayerApi + "/save";
  // A template, not yet an address: "{socialId}" must be replaced before the request is posted.
  const std::string GetPlayerWithSocialIDEp = PlayerApi + "/{socialId}/detail";

  const std::string LeaderboardEp = Api + "/leaderboard";
  // Also a template; the leaderboard's id takes the place of "{id}".
  const std::string PlayerScoreEp = LeaderboardEp + "/{id}/score";
  const std::string BoardEp = LeaderboardEp + "/get_board_ext";
  const std::string EventGroupEp = LeaderboardEp + "/get_group";
  const std::string UserEp = LeaderboardEp + "/get_user";

  const std::string TournamentEp = Api + "/tournament";
  const std::string TournamentsAll = TournamentEp + "/all";
  const std::string TournamentsMine = TournamentEp + "/mine";
  const std::string TournamentsResult = TournamentEp + "/result";
  const std::string TournamentAddScoreEp = TournamentEp + "/score";
  const std::string TournamentAddScoresEp = TournamentEp + "/scores";
  const std::string TournamentInit = TournamentEp + "/init";
  const std::string TournamentGetBoardEp = TournamentEp + "/get_board";
  const std::string TournamentJoinEp = TournamentEp + "/join";
  // Spelled out from TournamentEp, so changing TournamentsResult does not move it.
  const std::string TournamentClaimEp = TournamentEp + "/result/claim";
  const std::string TournamentRefreshEp = TournamentEp + "/refresh";
  const std::string TournamentGetStatesEp = TournamentEp + "/states";
  const std::string TournamentAddMatchEp = TournamentEp + "/add_match";
  const std::string TournamentListMatchesEp = TournamentEp + "/list_matches";

  const std::string HonorWallEp = Api + "/honorwall";
  const std::string HonorWallGrantEp = HonorWallEp + "/grant";

  const std::string TeamEp = Api + "/team";
  const std::string GetTeamsEp = TeamEp + "/suggest";
  const std::string SearchTeamsEp = TeamEp + "/search";
  const std::string GetTeamDetailEp = TeamEp + "/detail";
  const std::string JoinTeamEp = TeamEp + "/join";
  const std::string CreateTeamEp = TeamEp + "/create";
  const std::string UpdateTeamEp = TeamEp + "/update";
  const std::string LeaveTeamEp = TeamEp + "/leave";
  const std::string PromoteTeamMemberEp = TeamEp + "/promote_member";
  const std::string DemoteTeamMemberEp = TeamEp + "/demote_member";
  const std::string KickTeamMemberEp = TeamEp + "/kick_member";
  const std::string AcceptJoinEp = TeamEp + "/accept";
  const std::string RejectJoinEp = TeamEp + "/reject";
  const std::string JoinRequestsEp = TeamEp + "/join_requests";
  const std::string PlayerJoinRequestsEp = TeamEp + "/player_join_requests";
  const std::string IncrementStatEp = TeamEp + "/stat/increment";

  // The inbox has no prefix member of its own; a change to its path must be made in both lines.
  const std::string GetInboxEp = Api + "/inbox/get";
  const std::string InboxReadEp = Api + "/inbox/mark_as_read";
};

// The two tables are services, made from the hosts in the settings on first use.
struct SocialConst : SocialEndpoints {
  // Passes the production hosts to the base, which builds the table.
  SocialConst();
};
// The same paths on the development hosts. It is a type of its own because Service finds a service
// by its type.
struct SocialConstDev : SocialEndpoints {
  SocialConstDev();
};

// The value is percent-encoded, so that it stays one segment of the path.
std::string WithPlaceholder(std::string endpoint, std::string_view placeholder, std::string_view value);

}  // namespace brawnik::social
