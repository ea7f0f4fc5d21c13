#!/usr/bin/env bash
# Where the Windows program's framed window lands under wine, on an X server with openbox:
# half its outer height below the top of the screen and as far from its right edge, and it
# stays there. Then Exit closes it.
#
#   placement_wine_test.sh WINE_RUN PROGRAM
#
# Runs its own Xvfb and openbox, stopped again however the script ends.
set -uo pipefail
wine_run=${1:?usage: placement_wine_test.sh WINE_RUN PROGRAM}
program=${2:?usage: placement_wine_test.sh WINE_RUN PROGRAM}
source "$(dirname "$0")/x_desktop.sh"

WORK=$(mktemp -d)
trap 'stop_x_desktop; rm -rf "$WORK"' EXIT
trap 'exit 1' INT TERM HUP
readonly SCREEN_W=1280 TITLE="CEC Ampacity Table 2"

# "X Y" where a frame of WIDTH x HEIGHT pixels belongs: top = half the outer height in twips
# (15 to a pixel), ties to even; left = the same distance from the right edge.
start_up_place() {
  awk -v w="$1" -v h="$2" -v sw="$SCREEN_W" 'BEGIN {
    twips = h * 15; top = int(twips / 2)
    if (twips % 2 == 1 && top % 2 == 1) top++
    left = (sw - w) * 15 - top
    if (top < 0 || left < 0) { top = 0; left = 0 }
    print int(left / 15 + 0.5), int(top / 15 + 0.5) }'
}
landed() {
  local x y w h
  read -r x y w h < <(where_is "$frame") || return 1
  [ "$(start_up_place "$w" "$h")" = "$x $y" ]
}
# The frame has stayed where it is for a second: any correction is over.
settled() {
  local now
  now=$(where_is "$frame") || return 1
  if [ "$now" != "${last_place:-}" ]; then
    last_place=$now
    last_change=$SECONDS
    return 1
  fi
  [ $((SECONDS - last_change)) -ge 1 ]
}

start_x_desktop "${SCREEN_W}x800" || { echo "FAIL: no X desktop"; exit 1; }
env LANGUAGE=en_CA:en LC_ALL= LC_MESSAGES= LANG=C.UTF-8 QT_QPA_PLATFORM=windows \
  "$wine_run" "$program" >"$WORK/program.log" 2>&1 &
pid=$!
x_pids+=("$pid")

fail() {
  echo "FAIL: $*"
  echo "--- the program's output"; cat "$WORK/program.log"
  exit 1
}
wait_until "$X_START_S" client_named "$TITLE" >/dev/null || fail "no window \"$TITLE\" appeared"
client=$(client_named "$TITLE")
frame=$(frame_of "$client") || fail "the window has no frame"
wait_until 30 settled || fail "the window never came to rest"
read -r x y w h < <(where_is "$frame")
landed || fail "frame ${w}x${h} at ($x, $y), not at ($(start_up_place "$w" "$h" | tr ' ' ,))"
echo "frame ${w}x${h} landed at ($x, $y): $y px below the screen's top," \
  "$((SCREEN_W - x - w)) px from its right edge"

# Exit, pressed as a user would: the program ends by itself.
read -r cx cy _ < <(where_is "$client")
xdotool mousemove $((cx + (4725 + 258) / 15)) $((cy + (255 + 258) / 15)) click 1
wait_until 30 bash -c "! kill -0 $pid 2>/dev/null" || fail "Exit did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Exit ended the program"
