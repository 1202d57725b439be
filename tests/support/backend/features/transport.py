"""The health check, and routes that exercise the transport alone."""

from ..messages import Answer


def install(backend):
    @backend.route("/", method="GET")
    def health(_):
        return Answer(raw=b"ok")

    @backend.route("/echo")
    @backend.route("/echo", method="PUT")
    def echo(request):
        return Answer(raw=request.raw)
