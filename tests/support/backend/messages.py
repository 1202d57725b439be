"""What a route is given and what it gives back."""

import json
from dataclasses import dataclass, field


@dataclass
class Request:
    method: str
    path: str  # As it was sent: still percent-encoded.
    headers: list  # (name, value) pairs, in the order they were sent.
    raw: bytes
    connection: int  # Counts the connections of this run from 1.
    body: object = field(init=False)  # The parsed JSON; None when it is none.

    def __post_init__(self):
        try:
            self.body = json.loads(self.raw)
        except ValueError:
            self.body = None

    def header(self, name):
        return next((value for key, value in self.headers if key == name), None)

    def __getitem__(self, key):
        return self.body[key]


@dataclass
class Answer:
    """A route returns one of these, or just a value to be sent as JSON with status 200."""

    status: int = 200
    raw: bytes = b""
    headers: dict = field(default_factory=dict)

    @staticmethod
    def of(value, status=200):
        return Answer(status, json.dumps(value).encode(), {"Content-Type": "application/json"})


class Refusal(Exception):
    """Raised by a route to answer with an error status and the backend's error body."""

    def __init__(self, status, code, message):
        super().__init__(message)
        self.answer = Answer.of({"error_code": code, "msg": message}, status)
