#!/usr/bin/env bash
# Includes point down only, and only the platform layer sees the libraries under it. Prints each that does not.
cd "$(dirname "$0")/../src" || exit 1
status=0
forbid() {
  local pattern=$1
  shift
  grep -rnE "^#include $pattern" "$@" && status=1
}

game='core|screens|rivals|services/game'
engine='platform/(animation|model|ui|paint|audio|render|desktop)'
forbid "\"(services|$game|social|scenes)/" platform
forbid "\"$engine/" platform/{runtime,storage,net,device,vendor,scene} services/{sdk,ads} social
forbid "\"($game|scenes)/" services/{sdk,ads} social
forbid '"services/ads/' services/sdk social
forbid '"social/' core screens rivals services scenes
forbid '"scenes/' core screens rivals services
forbid '<(SDL|GLES|EGL|AL/|curl/|boost/|openssl/|sqlite3|ft2build|freetype/)' core screens rivals services scenes social
exit $status
