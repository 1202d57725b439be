"""What the backend demands of every signed request."""

import hashlib
import hmac

COMMON_KEYS = frozenset("""
    platform idfa idfv bundle lang app_version build_number device_cpu_arch os_version sdk_version vorrel_version
    device_model user_tag create_date session_id real_session_id real_time_since_start_up first_install_time
    install_time timezone_offset user_id tolvane_id consent_status order mirror_data adid network_name campaign_name
    adgroup_name creative_name ua_cost locale""".split())
SOCIAL_KEYS = COMMON_KEYS | {"request_id"}

TRANSPORT_HEADERS = {"Host", "Accept", "Content-Length"}


class Complaint(Exception):
    """The client broke the protocol."""


def check_signed(request, game_id, game_secret):
    signature = hmac.new(game_secret.encode(), request.raw, hashlib.sha256).hexdigest()
    expected = [("Content-Type", "application/json"), ("Content-Encoding", "gzip"), ("Authorization", signature),
                ("GameID", game_id)]
    sent = [header for header in request.headers if header[0] not in TRANSPORT_HEADERS]
    if sent != expected:
        raise Complaint(f"the headers are {sent}, not {expected}")


def check_keys(body, keys):
    if not isinstance(body, dict):
        raise Complaint("the body is not a JSON object")
    if body.keys() != keys:
        raise Complaint(f"keys missing: {sorted(keys - body.keys())}, unknown: {sorted(body.keys() - keys)}")
