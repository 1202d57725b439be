"""Usage: python3 -m backend. Takes one JSON command a line and answers each with one line.

It ends when its input closes, so it never outlives the test that started it.
"""

import json
import os
import pathlib
import sys
import tempfile
import traceback

from . import features
from .backend import Backend


def obey(backend):
    for line in sys.stdin.buffer:
        command = json.loads(line)
        try:
            reply = backend.run_command(command["name"], command["arguments"] or {})
        except Exception:
            reply = json.dumps({"error": traceback.format_exc()})
        print(reply, flush=True)


with tempfile.TemporaryDirectory(prefix="loopback-backend-") as folder:
    backend = Backend(pathlib.Path(folder))
    features.install_all(backend)
    obey(backend)
os._exit(0)  # Answers that are still held back have nobody left to go to.
