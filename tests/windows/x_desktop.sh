# Sourced by the Windows tests that need a real X server: a private Xvfb with openbox for
# wine's windows, a fresh wine prefix where asked, and all of it stopped and removed however
# the script ends. WORK is the script's own directory.

# Generous for a loaded two-core machine; a passing run waits far less.
readonly X_START_S=60

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_windows.sh"

x_pids=()
WORK=$(mktemp -d)
trap 'stop_x_desktop; rm -rf "$WORK"' EXIT
trap 'exit 1' INT TERM HUP

# start_x_desktop [SIZE]: Xvfb on a display number it picks itself, and openbox with a
# private configuration, so that no one's own settings move a window.
start_x_desktop() {
  local size=${1:-1280x800}
  export XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache XDG_DATA_HOME=$WORK/data
  export XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  : >"$WORK/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$WORK/displayfd" \
    >"$WORK/xvfb.log" 2>&1 &
  x_pids+=($!)
  if ! wait_until "$X_START_S" grep -q '^[0-9][0-9]*$' "$WORK/displayfd"; then
    cat "$WORK/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(cat "$WORK/displayfd")"
  wait_until "$X_START_S" xwininfo -root >/dev/null 2>&1 || return 1
  openbox >"$WORK/openbox.log" 2>&1 &
  x_pids+=($!)
  wait_until "$X_START_S" root_has _NET_SUPPORTING_WM_CHECK 'window id'
}

# A wine prefix of its own under WORK, as on a machine where nothing was ever installed, for
# wine itself: nothing of the build's is on its path.
make_fresh_wine_prefix() {
  export WINEPREFIX=$WORK/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset WINEPATH AMPACITY_WINEPREFIX
  wine wineboot --init >/dev/null 2>&1 && wineserver -w
}

# Everything started here, and the prefix's wine processes (its desktop among them).
stop_x_desktop() {
  local i
  if [ -n "${WINEPREFIX:-}${AMPACITY_WINEPREFIX:-}" ]; then
    WINEPREFIX=${AMPACITY_WINEPREFIX:-$WINEPREFIX} wineserver -k 2>/dev/null
  fi
  for ((i = ${#x_pids[@]} - 1; i >= 0; i--)); do kill "${x_pids[i]}" 2>/dev/null; done
  for pid in ${x_pids[@]+"${x_pids[@]}"}; do wait "$pid" 2>/dev/null; done
  x_pids=()
}

# The client window whose title is $1, once the window manager manages it.
client_named() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    if xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -qF "= \"$1\""; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Window $1 looks the same twice running: the first paint is over.
painted() {
  local now
  now=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
  [ "$now" = "${last_look:-}" ] && return 0
  last_look=$now
  return 1
}

# see_window NAME DIRECTORY PROGRAM TITLE ENV...: starts PROGRAM under wine in DIRECTORY,
# as a shortcut does, waits for its window titled TITLE and, with AMPACITY_SCREENSHOTS set to
# a directory, saves the screen there as NAME.png; then presses Exit and waits for the
# program to end. Counts a failure through the caller's fail.
see_window() {
  local name=$1 dir=$2 program=$3 title=$4 pid client
  shift 4
  (cd "$dir" && exec env "$@" wine "$program") >"$WORK/$name.log" 2>&1 &
  pid=$!
  x_pids+=("$pid")
  if ! wait_until "$X_START_S" client_named "$title" >/dev/null; then
    fail "[$name] no window \"$title\" appeared"
    cat "$WORK/$name.log"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return
  fi
  client=$(client_named "$title")
  # Painted: the window manager has mapped it and the program has drawn it.
  wait_until 10 bash -c "xwininfo -id $client | grep -q IsViewable"
  last_look=""
  wait_until 20 painted "$(frame_of "$client")" || fail "[$name] the window never stopped changing"
  if [ -n "${AMPACITY_SCREENSHOTS:-}" ]; then
    mkdir -p "$AMPACITY_SCREENSHOTS"
    import -window root "$AMPACITY_SCREENSHOTS/$name.png"
    import -window "$(frame_of "$client")" "$AMPACITY_SCREENSHOTS/$name-window.png"
  fi
  press_exit "$client" "$pid" && echo "[$name] window \"$title\" shown, closed by Exit"
}

# press_exit CLIENT PID: clicks Exit, whose place in the client area is fixed, and waits for
# the program to end by itself; a loaded machine may lose a click, so it clicks again, up to
# three times. A program that does not end is killed, so that nothing waits on it, and counts
# a failure through the caller's fail.
press_exit() {
  local client=$1 pid=$2 try
  for try in 1 2 3; do
    xdotool mousemove --window "$client" $(((4725 + 258) / 15)) $(((255 + 258) / 15)) click 1
    wait_until 10 bash -c "! kill -0 $pid 2>/dev/null" && break
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    fail "Exit did not end the program"
    return 1
  fi
  wait "$pid" || { fail "the program ended with status $?"; return 1; }
}
