"""The chat's websocket server, on a port and a thread of its own. The path /echo sends back whatever it gets."""

import asyncio
import http
import json
import logging
import threading
import urllib.parse

import jwt
import websockets

from .chat_room import ChatRoom
from .checks import Complaint

CHAT_PATH = "/chat_server/api/v1/ws/ts"
TOKEN_LIFETIME = 31104000


class ChatServer:
    """The public methods are a test's commands. None waits for the client, which runs only when the test steps it."""

    def __init__(self, backend):
        logging.getLogger("websockets").setLevel(logging.CRITICAL)
        self._backend = backend
        self._room = ChatRoom(backend.players)
        self._refusing = False
        self._stalling = False
        self._socket = None
        self._seen = {"handshakes": [], "envelopes": [], "close_codes": [], "pongs": 0}
        self._in_order = asyncio.Lock()
        self._loop = asyncio.new_event_loop()
        self.port = self._loop.run_until_complete(self._listen()).sockets[0].getsockname()[1]
        threading.Thread(target=self._loop.run_forever, daemon=True).start()

    def seen(self, what):
        return self._seen[what]

    def refuse(self, refusing=True):
        self._refusing = refusing

    def stall(self, stalling=True):
        """Leaves every handshake that arrives meanwhile unanswered for good, as a network that lost it would."""
        self._stalling = stalling

    def answer(self, manner):
        self._room.manner = manner

    def record(self, channel, message):
        self._room.store(channel, message)

    def push(self, text="", repeat=1, hex_bytes=None, fragment=None):
        message = (text if hex_bytes is None else bytes.fromhex(hex_bytes)) * repeat
        if fragment:
            message = [message[start:start + fragment] for start in range(0, len(message), fragment)]
        self._soon(lambda socket: socket.send(message))

    def push_all(self, envelopes):
        for envelope in envelopes:
            self.push(json.dumps(envelope))

    def push_frame(self, hex_bytes):
        """Writes past the library, which would not send anything malformed."""
        async def write(socket):
            socket.transport.write(bytes.fromhex(hex_bytes))
        self._soon(write)

    def ping(self):
        async def ping(socket):
            await (await socket.ping())
            self._seen["pongs"] += 1
        self._soon(ping)

    def close(self, code):
        self._soon(lambda socket: socket.close(code))

    def drop(self):
        async def abort(socket):
            socket.transport.abort()
        self._soon(abort)

    def _soon(self, action):
        """Runs `action` on the newest connection, after the actions before it."""
        async def run():
            async with self._in_order:
                await action(self._socket)
        asyncio.run_coroutine_threadsafe(run(), self._loop)

    async def _listen(self):
        return await websockets.serve(self._serve, "127.0.0.1", 0, ssl=self._backend.tls, process_request=self._admit,
                                      ping_interval=None, close_timeout=600, max_size=None)

    async def _admit(self, target, headers):
        query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(target).query))
        handshake = {"target": target, "headers": dict(headers.raw_items()), **query}
        refusal = http.HTTPStatus.SERVICE_UNAVAILABLE if self._refusing else None
        try:
            if target != "/echo":
                handshake["claims"] = self._verify(target, query, headers)
        except (Complaint, KeyError, jwt.InvalidTokenError) as reason:
            self._backend.complaints.append(f"chat handshake: {reason!r}")
            refusal = http.HTTPStatus.UNAUTHORIZED
        self._seen["handshakes"].append(handshake)
        if self._stalling:
            await asyncio.Future()
        # A careless server quotes the address, and with it the token.
        return refusal and (refusal, [], target.encode())

    def _verify(self, target, query, headers):
        # A test's clock is not this one, so the times are compared only with each other.
        claims = jwt.decode(query["token"], self._backend.game_secret, algorithms=["HS256"],
                            issuer=self._backend.game_id, options={"verify_exp": False, "verify_iat": False})
        if not target.startswith(CHAT_PATH + "?social_id=") or list(query) != ["social_id", "token"]:
            raise Complaint(f"the address is {target}")
        if list(claims) != ["sub", "iss", "iat", "exp"] or claims["exp"] - claims["iat"] != TOKEN_LIFETIME:
            raise Complaint(f"the claims are {claims}")
        if query["social_id"] != f"social-{claims['sub']}" or headers["Authorization"] != f"Bearer {query['social_id']}":
            raise Complaint("the token, the address and the header name different players")
        return claims

    async def _serve(self, socket):
        self._socket = socket
        social_id = socket.request_headers.get("Authorization", "").removeprefix("Bearer ")
        announced = set()
        try:
            async for text in socket:
                for reply in [text] if socket.path == "/echo" else self._replies(text, social_id, announced):
                    await socket.send(reply)
        except websockets.ConnectionClosed:
            pass
        await socket.wait_closed()
        self._seen["close_codes"].append(socket.close_code)

    def _replies(self, text, social_id, announced):
        try:
            envelope = json.loads(text)
            self._seen["envelopes"].append(envelope)
            return [json.dumps(reply) for reply in self._room.handle(envelope, social_id, announced)]
        except (Complaint, KeyError, ValueError) as reason:
            self._backend.complaints.append(f"chat envelope {text}: {reason!r}")
            return []
