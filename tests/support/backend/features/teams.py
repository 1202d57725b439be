"""Teams, their members and their join requests. A player's team also shows in their profile."""

from ..messages import Answer, Refusal

REQUESTED, MEMBER, COLEADER, LEADER = range(4)
OPEN = 0
DETAILS = ("badge", "capacity", "name", "required_level", "team_type", "description")


class Teams:
    """A team is its wire form, except that "roles" ({social id: role}) stands in for the member list."""

    def __init__(self, players):
        self.players = players
        self.all = {}

    def add(self, team_id, roles, **fields):
        objective = {"id": "lifts", "name": "Lifts", "description": "Lift", "value": 0, "goal": 2**40, "end_date": 9}
        self.all[team_id] = {
            "team_id": team_id, "name": f"Name of {team_id}", "description": "We lift", "badge": 4, "capacity": 30,
            "required_level": 2, "team_type": OPEN, "server_id": 1, "stars": 7, "weekly_helps": 11, "online_count": 1,
            "country": "NZ", "team_stat": {"previous_stats": [], "current_stats": [objective]}, "roles": {}, **fields}
        for social_id, role in roles.items():
            self.set_role(self.all[team_id], social_id, role)
        return self.all[team_id]

    def get(self, team_id):
        if team_id not in self.all:
            raise Refusal(404, 404, "team not found")
        return self.all[team_id]

    def sender(self, request):
        return self.players.of(request)["social_id"]

    def of(self, request, least_role=MEMBER):
        """The team in which the sender of `request` has at least this role."""
        for team in self.all.values():
            if team["roles"].get(self.sender(request), REQUESTED) >= least_role:
                return team
        raise Refusal(403, 403, "not allowed")

    def set_role(self, team, social_id, role):
        """The role None takes the player out. Returns the team's wire form."""
        team["roles"][social_id] = role
        if role is None:
            del team["roles"][social_id]
        self.players.add(social_id, team=self.wire(team) if role else None)
        return self.wire(team)

    def entry(self, team, social_id):
        return {"social_id": social_id, "team_id": team["team_id"], "role": team["roles"][social_id], "score": 5,
                "helps": 3, "player_info": self.players.info(social_id)}

    def wire(self, team):
        return {**{key: value for key, value in team.items() if key != "roles"},
                "size": sum(role != REQUESTED for role in team["roles"].values()),
                "team_members": [self.entry(team, social_id) for social_id in team["roles"]]}

    def requests(self, teams):
        return [self.entry(team, social_id) for team in teams for social_id, role in team["roles"].items()
                if role == REQUESTED]


def install(backend):
    teams = Teams(backend.players)

    @backend.command
    def add_team(team_id, roles, **fields):
        teams.add(team_id, roles, **fields)

    @backend.command
    def set_team_role(team_id, social_id, role):
        teams.set_role(teams.get(team_id), social_id, role)

    @backend.social("/team/suggest", "level")
    def suggest(request):
        return [teams.wire(team) for team in teams.all.values() if team["required_level"] <= request["level"]]

    @backend.social("/team/search", "search")
    def search(request):
        return [teams.wire(team) for team in teams.all.values() if request["search"] in team["name"]]

    @backend.social("/team/detail", "team_id")
    def detail(request):
        return teams.wire(teams.get(request["team_id"]))

    @backend.social("/team/create", *DETAILS)
    def create(request):
        details = {key: request[key] for key in DETAILS}
        return teams.wire(teams.add(f"made-{len(teams.all)}", {teams.sender(request): LEADER}, **details))

    @backend.social("/team/update", *DETAILS)
    def update(request):
        team = teams.of(request, COLEADER)
        team.update({key: request[key] for key in DETAILS})
        return teams.wire(team)

    @backend.social("/team/join", "team_id")
    def join(request):
        team = teams.get(request["team_id"])
        return teams.set_role(team, teams.sender(request), MEMBER if team["team_type"] == OPEN else REQUESTED)

    @backend.social("/team/leave")
    def leave(request):
        return teams.set_role(teams.of(request), teams.sender(request), None)

    def gives_role(path, role):
        @backend.social(path, "target_social_id")
        def route(request):
            return teams.set_role(teams.of(request, COLEADER), request["target_social_id"], role)

    gives_role("/team/promote_member", COLEADER)
    gives_role("/team/demote_member", MEMBER)
    gives_role("/team/kick_member", None)
    gives_role("/team/accept", MEMBER)
    gives_role("/team/reject", None)

    @backend.social("/team/join_requests")
    def join_requests(request):
        return teams.requests([teams.of(request, COLEADER)])

    @backend.social("/team/player_join_requests")
    def player_join_requests(request):
        return [entry for entry in teams.requests(teams.all.values()) if entry["social_id"] == teams.sender(request)]

    @backend.social("/team/stat/increment", "incr_val", "stat_meta_id")
    def increment(request):
        for objective in teams.of(request)["team_stat"]["current_stats"]:
            if objective["id"] == request["stat_meta_id"]:
                objective["value"] += request["incr_val"]
        return Answer(201)
