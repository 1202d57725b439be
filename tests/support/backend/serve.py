"""Usage: python3 -m backend.serve FOLDER. The loopback backend as a server that a host program can be tried against.

It serves the publisher's API, the social API and the chat on 127.0.0.1 only, with a certificate and credentials made
for this run, and one running tournament. It writes FOLDER/settings.json, the settings that a host needs, and then
prints one line: the game secret, which stays out of every file. It ends when its input closes.
"""

import json
import os
import pathlib
import sys
import tempfile

from . import features
from .backend import Backend


def command(backend, name, **arguments):
    return json.loads(backend.run_command(name, arguments))["result"]


def settings(backend, chat_host):
    host = f"127.0.0.1:{command(backend, 'describe')['port']}"
    return {"gameId": backend.game_id, "publisherHost": f"https://{host}", "analyticsHost": f"https://{host}",
            "productionSocialHost": host, "productionChatHost": chat_host, "caFile": str(backend.ca_file)}


def serve(folder):
    with tempfile.TemporaryDirectory(prefix="loopback-backend-") as own_folder:
        backend = Backend(pathlib.Path(own_folder))
        features.install_all(backend)
        chat_host = command(backend, "start_chat")
        command(backend, "set_tournament", id=1, schedule_id=1)
        (folder / "settings.json").write_text(json.dumps(settings(backend, chat_host), indent=2) + "\n")
        print(backend.game_secret, flush=True)
        sys.stdin.buffer.read()
    os._exit(0)  # The chat's threads have nobody left to serve.


serve(pathlib.Path(sys.argv[1]))
