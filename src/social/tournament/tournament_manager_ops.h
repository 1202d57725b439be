#pragma once

#include "social/core/generic_response_ops.h"
#include "social/tournament/tournament.h"
#include "social/tournament/tournament_requests.h"

namespace brawnik::social {

struct TournamentInitResponse {
  TournamentList tournaments;
  TournamentList playerTournaments;

  void MapJson(JsonMapper& json) {
    json("tournaments", tournaments);
    json("player_tournaments", playerTournaments);
  }
};

// The request for the initial configuration, which TournamentManager does without.
class TournamentManagerOps : public GenericResponseOps {
 public:
  // It has no time-out. An error status reaches `onError` as the backend's message.
  Routine GetTournamentInitialConfig(ResponseCallback<TournamentInitResponse> onResponse, ErrorCallback onError) const {
    return Post(Endpoints().TournamentInit, GeneralTournamentRequest{}, onResponse, onError, ReportingMessage(onError));
  }
};

}  // namespace brawnik::social
