"""The publisher's own API: the start-up exchange and the analytics uploads."""

import itertools
import json

from ..checks import COMMON_KEYS, check_keys
from ..messages import Refusal

SESSION_KEYS = COMMON_KEYS | {"start_time", "end_time"}
WRAPPER_KEYS = {"data", "current_session_id", "is_offline", "is_fail"}
SLOT_KEYS = {f"{part}_{kind}{slot}" for part in ("key", "value") for kind in ("string", "int", "double")
             for slot in range(1, 9)}
RECORD_KEYS = {
    "event": COMMON_KEYS | SLOT_KEYS | {"type", "level", "level_id", "level_time", "ltv", "custom_data"},
    "transaction": COMMON_KEYS | {"type", "amount", "final_amount", "source", "level"},
}


def install(backend):
    state = {"remote": {}, "answer": {}, "events": [], "links": [], "refused": None}
    records = {kind: [] for kind in RECORD_KEYS}
    user_numbers = itertools.count(1)

    @backend.command
    def publish(**changes):
        """`remote` values, more keys of the start-up `answer`, dynamic `events`, `links`, a `refused` record type."""
        state.update(changes)

    @backend.command
    def accepted(kind):
        """The wrappers that were taken, each with its "data" parsed."""
        return records[kind]

    @backend.route("/v3/open", SESSION_KEYS)
    def start_up(request):
        remote = state["remote"]
        config = {"tag": "loopback", "data": {"keys": list(remote), "values": list(remote.values())}}
        return {"user_id": request["user_id"] or f"user-{next(user_numbers)}", "remote_config_json": json.dumps(config),
                "internal_config": {"dynamic_events_enabled": bool(state["events"])}} | state["answer"]

    @backend.route("/v3/dynamic_events", SESSION_KEYS)
    def dynamic_events(request):
        return {"events": state["events"]}

    @backend.route("/v3/settings", SESSION_KEYS)
    def settings(request):
        return {"buttons": state["links"]}

    def take(kind, request):
        record = json.loads(request["data"])
        check_keys(record, RECORD_KEYS[kind])
        if record["type"] == state["refused"]:
            raise Refusal(422, 422, "unknown type")
        records[kind].append(request.body | {"data": record})
        return {}

    for kind in RECORD_KEYS:
        backend.route(f"/v3/{kind}", WRAPPER_KEYS)(lambda request, kind=kind: take(kind, request))
