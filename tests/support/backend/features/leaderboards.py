"""Leaderboards: every id names a board, empty at first."""

import collections

from ..checks import Complaint


def install(backend):
    players = backend.players
    boards = collections.defaultdict(lambda: {"next": 0, "scores": {}})

    @backend.command
    def set_leaderboard(id, scores, next=0):
        boards[id] = {"next": next, "scores": scores}

    def own_row(request):
        social_id = players.of(request)["social_id"]
        return players.row(social_id, boards[request["leaderboard_id"]]["scores"].get(social_id, 0))

    backend.social("/leaderboard/get_user", "leaderboard_id")(own_row)

    @backend.social("/leaderboard/get_board_ext", "leaderboard_id")
    def get_board(request):
        board, country = boards[request["leaderboard_id"]], players.of(request)["country"]
        rows = players.ranking(board["scores"])
        return {"country": country, "global": {"next": board["next"], "records": rows},
                "local": {"next": board["next"], "records": [row for row in rows if row["country"] == country]}}

    @backend.social("/leaderboard/{id}/score", "leaderboard_id", "score", "operation")
    def score(request, id):
        if int(id) != request["leaderboard_id"]:
            raise Complaint("the path and the body name different boards")
        row = own_row(request)
        base = {"set": 0, "incr": row["score"]}[request["operation"]]
        boards[int(id)]["scores"][row["social_id"]] = base + request["score"]
        return own_row(request)
