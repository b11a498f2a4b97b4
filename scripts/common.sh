# What the scripts share. They source it from the root of the project.
# shellcheck shell=bash

step() { printf '\n== %s\n' "$*" >&2; }

# install_packages play|tests: installs whatever packages.txt lists and this system lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: packages.txt lists what must be installed." >&2
    return
  fi
  local package only_for missing=() as_root=()
  while read -r package only_for; do
    [[ -z $package || $package == \#* || (-n $only_for && $only_for != "$1") ]] && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done <packages.txt
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Builds the game and its assets, and nothing else.
build_game() {
  install_packages play
  step "Building the game"
  [[ -f build/build.ninja ]] || cmake --preset release -DFARM_TESTS=OFF --log-level=WARNING >&2
  cmake --build --preset release --target vessas-farm >&2
}
