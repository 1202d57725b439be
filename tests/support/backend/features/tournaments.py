"""Tournaments. A test sets the runs and the clock; the backend keeps who joined, the scores and the matches."""

from dataclasses import dataclass, field

from ..backend import SOCIAL_API
from ..checks import COMMON_KEYS, Complaint, check_keys
from ..messages import Answer, Refusal

RUNNING, COMPLETED = 1, 2
ENDED = 4003
RUN_KEYS = ("tournament_id", "schedule_id")


@dataclass
class Run:
    data: dict = None
    scores: dict = field(default_factory=dict)  # Of those who joined, by social id.
    claimed: set = field(default_factory=set)
    matches: list = field(default_factory=list)


class Tournaments:
    def __init__(self, players):
        self.players = players
        self.runs = {}
        self.now = 1_000_000

    def set_tournament(self, id, schedule_id, state=RUNNING, start_date=999_000, end_date=1_003_600):
        """Adds or changes a run. A completed one leaves the list, and becomes a result for those who joined."""
        self.runs.setdefault((id, schedule_id), Run()).data = {
            "id": id, "schedule_id": schedule_id, "start_date": start_date, "end_date": end_date, "state": state}

    def set_server_time(self, now):
        self.now = now

    def tournament_scores(self, id, schedule_id):
        return self.runs[id, schedule_id].scores

    def all(self, _):
        return {"server_time": self.now, "tournaments": [run.data for run in self._runs(completed=False)]}

    def mine(self, request):
        joined = [run.data for run in self._runs(completed=False) if self._player(request) in run.scores]
        return {"tournaments": [{"id": data["id"], "schedule_id": data["schedule_id"]} for data in joined]}

    def results(self, request):
        player = self._player(request)
        return {"tournaments": [run.data for run in self._runs(completed=True)
                                if player in run.scores and player not in run.claimed]}

    def board(self, request):
        return {"board_players": self.players.ranking(self._run(request).scores)}

    def join(self, request):
        self._running(request).scores.setdefault(self._player(request), 0)
        return self.board(request)

    def score(self, request):
        if request["online"] is not True:
            raise Complaint("a single score must be marked as online")
        return self._add(request, request["score"])

    def scores(self, request):
        for entry in request["player_scores"]:
            check_keys(entry, {"score", "date", "online"})
            if entry["online"] is not False:
                raise Complaint("a queued score must be marked as offline")
        return self._add(request, sum(entry["score"] for entry in request["player_scores"]))

    def add_match(self, request):
        for update in request["score_updates"]:
            check_keys(update, {"social_id", "score"})
        updates = [{**update, "player_info": {**self.players.info(update["social_id"]), "level": 1}}
                   for update in request["score_updates"]]
        self._running(request).matches.append({
            "game_id": 1, "server_id": 1, **{key: request[key] for key in RUN_KEYS}, "metadata": "{}",
            "score_updates": updates, "created_at": "2026-01-02T03:04:05Z"})
        return Answer(201)

    def list_matches(self, request):
        return self._run(request).matches

    def claim(self, request):
        self._run(request).claimed.add(self._player(request))
        return {}

    def _player(self, request):
        return self.players.of(request)["social_id"]

    def _runs(self, completed):
        return [run for run in self.runs.values() if (run.data["state"] == COMPLETED) == completed]

    def _run(self, request):
        run = self.runs.get((request["tournament_id"], request["schedule_id"]))
        if run is None:
            raise Refusal(404, 4001, "no such run")
        return run

    def _running(self, request):
        run = self._run(request)
        if run.data["state"] != RUNNING:
            raise Refusal(400, ENDED, "the run is over")
        return run

    def _add(self, request, score):
        self._running(request).scores[self._player(request)] += score
        return {"added_score": score}


def install(backend):
    tournaments = Tournaments(backend.players)
    for command in (tournaments.set_tournament, tournaments.set_server_time, tournaments.tournament_scores):
        backend.command(command)

    for path, handler in [("/all", tournaments.all), ("/mine", tournaments.mine), ("/result", tournaments.results)]:
        backend.route(f"{SOCIAL_API}/tournament{path}", COMMON_KEYS)(handler)

    for path, handler, *keys in [
            ("/get_board", tournaments.board),
            ("/join", tournaments.join, "segment_id"),
            ("/score", tournaments.score, "score", "online"),
            ("/scores", tournaments.scores, "player_scores"),
            ("/add_match", tournaments.add_match, "score_updates"),
            ("/list_matches", tournaments.list_matches),
            ("/result/claim", tournaments.claim)]:
        backend.social(f"/tournament{path}", *RUN_KEYS, *keys)(handler)
