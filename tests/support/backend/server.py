"""HTTPS on a loopback port that stays ours while the server is down."""

import contextlib
import http.server
import itertools
import socket
import threading

from .messages import Request


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def __init__(self, connection, number, respond):
        self._number, self._respond = number, respond
        super().__init__(connection, ("127.0.0.1", 0), None)

    def serve(self):
        length = int(self.headers.get("Content-Length", 0))
        raw = self.rfile.read(length)
        answer = None
        if len(raw) == length:  # Otherwise the client gave up half way.
            answer = self._respond(Request(self.command, self._sent_path(), self.headers.items(), raw, self._number))
        if answer is None:
            self.close_connection = True
            return
        self.send_response(answer.status)
        for name, value in {"Content-Length": len(answer.raw), **answer.headers}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(answer.raw)

    def _sent_path(self):
        """The path as the client wrote it: the standard handler makes one of "//v3/open", which a server would not."""
        parts = self.requestline.split(" ")
        return parts[1] if len(parts) == 3 else self.path

    do_GET = do_POST = do_PUT = serve

    def log_message(self, *_):
        pass


class Server:
    """Calls `respond(request)` on one thread a connection. An answer of None closes the connection."""

    def __init__(self, tls, respond):
        self._tls, self._respond = tls, respond
        self._numbers = itertools.count(1)
        self._listener = None
        self._connections = []
        self._acceptor = None
        # Bound but never listening: it keeps other processes off the port, and refuses connections.
        self._reservation = socket.socket()
        self._reservation.bind(("127.0.0.1", 0))
        self._reservation.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.port = self._reservation.getsockname()[1]

    def start(self):
        if self._listener is None:
            self._listener = socket.create_server(("127.0.0.1", self.port), backlog=256)
            self._acceptor = threading.Thread(target=self._accept, args=(self._listener,), daemon=True)
            self._acceptor.start()

    def stop(self):
        if self._listener is None:
            return
        self._listener.shutdown(socket.SHUT_RDWR)
        self._acceptor.join()
        self._listener.close()
        self._listener = None
        while self._connections:
            with contextlib.suppress(OSError), self._connections.pop() as connection:
                connection.shutdown(socket.SHUT_RDWR)

    def _accept(self, listener):
        with contextlib.suppress(OSError):
            while True:
                connection, _ = listener.accept()
                self._connections.append(connection)
                threading.Thread(target=self._converse, args=(connection, next(self._numbers)), daemon=True).start()

    def _converse(self, connection, number):
        # TLS takes over the socket it wraps, so it gets a copy and `stop` can still cut the original.
        with contextlib.suppress(OSError), self._tls.wrap_socket(connection.dup(), server_side=True) as secure:
            Handler(secure, number, self._respond)
        with contextlib.suppress(OSError), connection:
            connection.shutdown(socket.SHUT_RDWR)
