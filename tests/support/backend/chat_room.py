"""The chat protocol, apart from any socket: what the server answers to each envelope."""

import collections
import uuid

from .checks import Complaint, check_keys


class ChatRoom:
    def __init__(self, players):
        self.manner = "ordinary"  # or "silent", or "denying"
        self._players = players
        self._channels = collections.defaultdict(dict)

    def store(self, channel, message):
        self._channels[channel][message["id"]] = message

    def handle(self, envelope, social_id, announced):
        """The envelopes that go back. `announced` holds the channels of this connection."""
        if list(envelope) != ["id", "type", "channel", "payload"] or str(uuid.UUID(envelope["id"])) != envelope["id"]:
            raise Complaint("the envelope is malformed")
        channel = envelope["channel"]
        if envelope["type"] == "connect":
            check_keys(envelope["payload"], set())
            announced.add(channel)
            return []
        if channel not in announced:
            raise Complaint("the channel has not been announced on this connection")
        return [{"id": str(uuid.uuid4()), "type": kind, "channel": channel, "payload": payload}
                for kind, payload in self._answer(envelope, social_id)]

    def _answer(self, envelope, social_id):
        kind, channel, payload = envelope["type"], envelope["channel"], envelope["payload"]
        source = {"source_event_id": envelope["id"]}
        if self.manner == "silent":
            return []
        if self.manner == "denying":
            return [("denied", {"reason": "muted", **source})]
        if kind == "history_requested":
            return [("acked", {"payload_type": "history_delivered", "payload": self._page(channel, payload), **source})]
        if kind == "new_message":
            event = self._create(channel, social_id, "text", {"text_message": payload["body"]})
        elif kind == "request_help":
            request = {"requested": payload["requested"], "received": 0, "senders": []}
            event = self._create(channel, social_id, "help_request", {"help_request": request})
        elif kind == "send_help":
            event = self._help(self._channels[channel][payload["target_message_id"]], social_id)
        else:
            raise Complaint("the type is unknown")
        return [("acked", source), event]

    def _page(self, channel, request):
        uuid.UUID(request["request_id"])
        before = request.get("from_message_id")
        older = [message for key, message in self._channels[channel].items() if not before or key < before]
        return {"messages": older[-request["limit"]:], "has_more": len(older) > request["limit"]}

    def _create(self, channel, social_id, payload_type, content):
        number = len(self._channels[channel]) + 1
        message = {"id": f"m{number}", "sender": social_id, "sender_name": self._players.info(social_id)["player_name"],
                   "sender_profile_picture": None, "payload_type": payload_type, "payload": content,
                   "created_at": number, "updated_at": number, "version": 1, "deleted_at": None}
        self.store(channel, message)
        return "message_created", message

    @staticmethod
    def _help(message, social_id):
        request = message["payload"]["help_request"]
        request["received"] += 1
        request["senders"].append(social_id)
        return "message_updated", message
