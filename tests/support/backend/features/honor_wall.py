"""The honor wall: two honors, each going to the first player who is granted it."""

import time

from ..messages import Answer, Refusal


def install(backend):
    honors = {
        id: {"id": id, "name": name, "description": description, "social_id": None, "player_name": None,
             "unlocked_at": 0}
        for id, name, description in [(1, "First lift", "Lift a pencil"), (2, "Moon mover", "Lift the moon")]}

    @backend.social("/honorwall")
    def wall(_):
        return list(honors.values())

    @backend.social("/honorwall/grant", "id")
    def grant(request):
        honor, player = honors.get(request["id"]), backend.players.of(request)
        if honor is None or honor["social_id"]:
            raise Refusal(400, 7, "honor not available")
        honor.update(social_id=player["social_id"], player_name=player["player_name"], unlocked_at=int(time.time()))
        return Answer(201)
