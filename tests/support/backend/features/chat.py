"""Starts the chat server for the tests that need one. Its methods are then reached through the command `chat`."""


def install(backend):
    server = None

    @backend.command
    def start_chat():
        nonlocal server
        from ..chat_server import ChatServer  # Slow to import, and most tests do without.
        server = ChatServer(backend)
        return f"127.0.0.1:{server.port}"

    @backend.command
    def chat(method, **arguments):
        return getattr(server, method)(**arguments)
