# Shared by the quick-start scripts: install what is missing, configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# rsvg-convert renders the window icon's sizes at build time; the window's tests switch
# accessibility on through Qt's private platform headers.
BUILD_PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libxcb1-dev libgtest-dev libbenchmark-dev
                valgrind fonts-liberation2 librsvg2-bin qt6-base-private-dev)
# The X11 placement test runs its own X server and window manager; the look test also runs
# with DejaVu as the only font; the package is checked with lintian and its man page with man;
# the accessible tree is read over a private session bus and accessibility bus with pyatspi.
TEST_PACKAGES=(locales desktop-file-utils appstream dpkg-dev file fonts-dejavu-core xvfb openbox
               x11-utils x11-xserver-utils lintian man-db dbus at-spi2-core python3-pyatspi)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
}

# A locale with a decimal comma, so the tests can prove the display ignores it.
ensure_comma_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 ||
      echo "note: could not make the de_DE.UTF-8 locale; its test will be skipped"
  fi
}

build_preset() {
  local preset=$1
  cd "$ROOT"
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
}
