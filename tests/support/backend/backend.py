"""The object that features add their routes and commands to."""

import json
import re
import secrets
import threading
import traceback
import urllib.parse
from dataclasses import dataclass

from .certificate import make_tls
from .checks import SOCIAL_KEYS, Complaint, check_keys, check_signed
from .messages import Answer, Refusal
from .players import Players
from .script import Script
from .server import Server

SOCIAL_API = "/proxy/api/v1"


@dataclass
class Route:
    method: str
    pattern: re.Pattern
    keys: object
    handler: object


class Backend:
    """Routes and commands run one at a time, under `lock`. A feature's own threads take it too."""

    def __init__(self, folder):
        self.lock = threading.RLock()
        self.tls, self.ca_file = make_tls(folder)
        self.game_id, self.game_secret = secrets.token_hex(32), secrets.token_hex(32)
        self.players = Players()
        self.complaints = []
        self._received = []
        self._routes = []
        self._script = Script()
        self._server = Server(self.tls, self._respond)
        self._server.start()
        self._commands = {
            "describe": self._describe,
            "received": self._received_at,
            "complaints": lambda: self.complaints,
            "script": self._script.add,
            "recover": self._recover,
            "go_down": self._server.stop,
        }

    def route(self, path, keys=None, method="POST"):
        """Decorates `handler(request, **placeholders)`; `path` may hold placeholders such as {id}.

        All but a GET must be signed, and the body must have exactly `keys` when they are given.
        """
        pattern = re.compile(re.sub(r"\{(\w+)\}", r"(?P<\1>[^/?#]+)", path))

        def add(handler):
            self._routes.append(Route(method, pattern, keys, handler))
            return handler

        return add

    def social(self, path, *own_keys):
        """A route of the social API, whose body is the common block, "request_id" and `own_keys`."""
        return self.route(SOCIAL_API + path, SOCIAL_KEYS | set(own_keys))

    def command(self, function):
        """Decorates a function that a test calls by its name, with `LoopbackBackend::Call`."""
        self._commands[function.__name__] = function
        return function

    def run_command(self, name, arguments):
        with self.lock:
            return json.dumps({"result": self._commands[name](**arguments)})

    def _describe(self):
        return {"port": self._server.port, "ca_file": str(self.ca_file), "game_id": self.game_id,
                "game_secret": self.game_secret}

    def _received_at(self, path):
        return [{"method": request.method, "path": request.path, "headers": dict(request.headers),
                 "text": request.raw.decode(errors="replace"), "connection": request.connection}
                for request in self._received if request.path.endswith(path)]

    def _recover(self):
        self._script.clear()
        self._server.start()

    def _respond(self, request):
        with self.lock:
            self._received.append(request)
            mishap = self._script.take(request.path)
            if mishap and mishap.status:
                answer = Answer(mishap.status, mishap.body.encode(), mishap.headers)
            elif mishap and mishap.drop:
                answer = None
            else:
                answer = self._serve(request)
        if mishap and mishap.hold:
            mishap.released.wait()
        return answer

    def _serve(self, request):
        try:
            result = self._dispatch(request)
            return result if isinstance(result, Answer) else Answer.of(result)
        except Refusal as refusal:
            return refusal.answer
        except Exception as failure:
            reason = str(failure) if isinstance(failure, Complaint) else traceback.format_exc()
            self.complaints.append(f"{request.method} {request.path}: {reason}")
            return Refusal(400, 400, "bad request").answer

    def _dispatch(self, request):
        for route in self._routes:
            match = route.pattern.fullmatch(request.path)
            if not match or route.method != request.method:
                continue
            if route.method != "GET":
                check_signed(request, self.game_id, self.game_secret)
            if route.keys is not None:
                check_keys(request.body, route.keys)
            return route.handler(request, **{key: urllib.parse.unquote(text) for key, text in match.groupdict().items()})
        raise Complaint("no such route")
