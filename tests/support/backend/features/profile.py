"""The player's own profile, and other players'."""

EDITABLE = ("player_name", "profile_picture", "content", "status", "badge")
LONGEST_NAME = 16


def install(backend):
    players = backend.players

    @backend.command
    def add_player(social_id, **fields):
        return players.add(social_id, **fields)

    @backend.social("/player")
    def own_profile(request):
        return players.of(request)

    @backend.social("/player/save", *EDITABLE)
    def save(request):
        profile = players.of(request)
        profile.update({key: request[key] for key in EDITABLE})
        profile["player_name"] = profile["player_name"][:LONGEST_NAME]
        return profile

    @backend.social("/player/{social_id}/detail")
    def detail(_, social_id):
        return players.get(social_id)
