"""The players that the backend knows, shared by every social feature."""

from .messages import Refusal


class Players:
    """A profile is the dictionary that goes on the wire. The user "u" has the social id "social-u"."""

    def __init__(self):
        self._profiles = {}

    def add(self, social_id, **fields):
        """The profile with this id, made if it is new, with `fields` changed."""
        profile = self._profiles.setdefault(social_id, {
            "player_name": f"Name of {social_id}", "country": "NZ", "social_id": social_id, "profile_picture": None,
            "content": "", "status": 0, "badge": 0, "server_id": 1, "team": None})
        profile.update(fields)
        return profile

    def of(self, request):
        """The profile of the user who sent `request`."""
        return self.add(f"social-{request['user_id'] or ''}")

    def get(self, social_id):
        if social_id not in self._profiles:
            raise Refusal(404, 404, "player not found")
        return self._profiles[social_id]

    def info(self, social_id):
        """The public part of a profile."""
        profile = self.add(social_id)
        public = {key: profile[key] for key in ("player_name", "profile_picture", "status", "badge", "country")}
        return {**public, "level": "1"}

    def row(self, social_id, score):
        """A player's row on a board."""
        profile = self.add(social_id)
        return {**{key: value for key, value in profile.items() if key not in ("content", "team")}, "score": score}

    def ranking(self, scores):
        """The rows of a {social id: score} dictionary, best first."""
        return [self.row(*entry) for entry in sorted(scores.items(), key=lambda entry: -entry[1])]
