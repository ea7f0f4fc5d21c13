#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and exits with 1:
# no abort, no core dump, no advice to reinstall. That includes a platform that starts but
# finds no screen: the framebuffer one, pointed at a device that is not there.
set -uo pipefail
program=$1
failed=0
for platform in xcb wayland "" linuxfb:fb=/nonexistent/fb0; do
  err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR=/nonexistent \
    "$program" -reverse 2>"$err" >/dev/null
  status=$?
  lines=$(grep -c '' "$err")
  echo "QT_QPA_PLATFORM='$platform': exit $status, stderr: $(cat "$err")"
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || grep -qi 'reinstall\|abort\|core' "$err" ||
     ! grep -q 'display' "$err"; then
    echo "  FAILED: expected exit 1 and one line naming the display"
    failed=1
  fi
  rm -f "$err"
done
exit $failed
