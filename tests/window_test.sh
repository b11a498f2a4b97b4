#!/bin/bash
# Starts the real program in a real window, resizes it and clicks its Play button with a real mouse.
# Usage: xvfb-run tests/window_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/real_window.sh"
# The game saves as it quits, so its folder is only removed once it has gone.
trap 'kill "${game:-}" 2>/dev/null && wait; rm -rf "$XDG_DATA_HOME"' EXIT
save=$XDG_DATA_HOME/vessas-farm/gamesave.sav

# A start that cannot go on says why, and fails.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$program" 2>&1) && fail "it ran without a display"
[[ $message == *"no display"* ]] || fail "unclear message: $message"
echo '{broken' >"$XDG_DATA_HOME/config.json"
message=$("$program" --config "$XDG_DATA_HOME/config.json" 2>&1) && fail "it ran with a broken configuration"
[[ $message == *config.json* ]] || fail "unclear message: $message"

mkdir -p "$(dirname "$save")"
echo '{"FullScreen":false}' >"$(dirname "$save")/save.sav"
"$program" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Vessa's Farm")

# Only the menu's Play button saves, so the save shows that a click has found it in the resized window.
for _ in $(seq 120); do
  [[ -e $save ]] && exit 0
  kill -0 "$game" || fail "the game has ended"
  xdotool windowmove "$window" 0 0 windowsize "$window" 800 600 mousemove --window "$window" 400 363 click 1
  sleep 0.5
done
fail "Play was never pressed"
