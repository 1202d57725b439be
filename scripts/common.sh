# Shared by the commands in this folder; source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages under the given headings of packages.txt.
packages() {
  awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next } on && /^[a-z]/' \
    "$root/scripts/packages.txt"
}

install_packages() {
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed. The build needs what these Debian packages hold:" >&2
    packages "$@" | xargs >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(packages "$@"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install them as root, and run this again." >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
# The player's build looks for nothing that only the tests need. Progress goes to standard error.
build() {
  local preset=$1 development=ON
  shift
  [[ $* == brawnik ]] && development=OFF
  cmake -S "$root" --preset "$preset" -DBRAWNIK_DEVELOPMENT=$development >/dev/null
  cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "$@" >&2
}
