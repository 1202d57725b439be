"""One module a feature. Every module here is found at start-up, and its `install(backend)` is called."""
