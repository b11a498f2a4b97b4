#!/bin/bash
# Under a window manager, turns full screen off and on again in the menu's options, and checks the window each time.
# Usage: xvfb-run -s '-screen 0 1366x768x24' tests/full_screen_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/real_window.sh"
trap 'kill "${game:-}" "${manager:-}" 2>/dev/null && wait; rm -rf "$XDG_DATA_HOME"' EXIT

# A window mapped while the manager is still starting may never be shown, so the game waits for it.
openbox --startup "touch $XDG_DATA_HOME/managed" 2>/dev/null &
manager=$!
for _ in $(seq 120); do
  [[ -e $XDG_DATA_HOME/managed ]] && break
  kill -0 "$manager" || fail "the window manager has ended"
  sleep 0.25
done
"$program" >"$XDG_DATA_HOME/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Vessa's Farm")
for _ in $(seq 240); do
  grep -q 'Showing mainmenu' "$XDG_DATA_HOME/log" && break
  kill -0 "$game" || fail "the game has ended"
  sleep 0.25
done
sleep 2

size() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
# Waits until the window's size is, or with "not" is not, the given one.
await() {
  for _ in $(seq 40); do
    local now
    now=$(size)
    [[ ($1 == is && $now == "$2") || ($1 == not && $now != "$2") ]] && return 0
    sleep 0.25
  done
  return 1
}
# Clicks at a point given in the interface's units, from the window's middle with y up.
click() {
  local width height
  IFS=x read -r width height <<<"$(size)"
  xdotool mousemove --window "$window" $((width / 2 + $1 * height / 768)) $((height / 2 - $2 * height / 768)) click 1
}
# The menu's Options button, and the options' full screen box.
toggle() {
  click 0 -180
  sleep 3
  click -273 0
}

screen=$(xdotool getdisplaygeometry | tr ' ' x)
await is "$screen" || fail "it started as $(size), not in full screen"
toggle
await not "$screen" || fail "it stayed in full screen"
windowed=$(size)
[[ $windowed =~ ^[0-9]+x[0-9]+$ ]] || fail "no window size: $windowed"
click -273 0
await is "$screen" || fail "it stayed $windowed"
