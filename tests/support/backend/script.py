"""Departures from the ordinary answers, asked for by a test."""

import threading
from dataclasses import dataclass, field


@dataclass
class Mishap:
    """The fields are those of `Mishap` in loopback_backend.h."""

    path: str
    status: int
    body: str
    headers: dict
    hold: bool
    drop: bool
    times: int
    released: threading.Event = field(default_factory=threading.Event)


class Script:
    def __init__(self):
        self._mishaps = []

    def add(self, **fields):
        self._mishaps.append(Mishap(**fields))

    def take(self, path):
        """The oldest mishap that is due for a request to `path`, if any."""
        for mishap in self._mishaps:
            if mishap.times != 0 and path.endswith(mishap.path):
                mishap.times -= 1
                return mishap
        return None

    def clear(self):
        for mishap in self._mishaps:
            mishap.released.set()
        self._mishaps.clear()
