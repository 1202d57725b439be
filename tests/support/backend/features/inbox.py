"""The inbox: an item is listed until it is marked as read."""

import itertools

from ..messages import Refusal


def install(backend):
    players = backend.players
    items = {}
    ids = itertools.count(1)

    @backend.command
    def send_to_inbox(owner, sender, metadata):
        id = next(ids)
        items[id] = {"id": id, "owner_social_id": owner, "sender_social_id": sender, "metadata": metadata,
                     "sender_player_info": players.info(sender), "created_at": "2026-01-02T03:04:05Z"}
        return id

    @backend.social("/inbox/get")
    def get(request):
        owner = players.of(request)["social_id"]
        return {"items": [item for item in items.values() if item["owner_social_id"] == owner]}

    @backend.social("/inbox/mark_as_read", "id")
    def mark_as_read(request):
        if items.pop(request["id"], None) is None:
            raise Refusal(404, 404, "not found")
        return {}
