"""One module a feature. Every module here is found at start-up, and its `install(backend)` is called."""

import importlib
import pkgutil


def install_all(backend):
    for module in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{module.name}").install(backend)
