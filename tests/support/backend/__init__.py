"""The loopback backend: stands in for the publisher's servers in tests.

It shares no code with the client. It speaks HTTPS on a free port, checks every request itself, records what it
received, and can be told to answer late, wrongly or not at all. `LoopbackBackend` (loopback_backend.h) starts it and
gives it commands. Each module of `features/` has an `install(backend)` that adds its routes and commands.
"""
