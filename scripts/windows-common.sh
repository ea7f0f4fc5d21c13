# Shared by the Windows scripts: the cross-building packages, and Qt for MinGW built from
# Debian's own qtbase source into a cache outside the checkout.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The -posix compilers for C++ threads; wine runs the tests; wixl builds the MSI and
# python3-olefile settles its summary; icotool makes the icon; the look, placement and
# installer tests run under Xvfb with openbox and press keys with xdotool; the host's Qt
# tools (moc, rcc, lrelease) and Qt's own French come from the Linux build's packages.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 msitools
                  wixl icoutils zip unzip xvfb openbox x11-utils imagemagick dpkg-dev
                  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n librsvg2-bin
                  libgtest-dev googletest cmake make fonts-liberation2 xdotool locales
                  python3-olefile)

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows and
# offscreen platforms and the Windows styles. Debian's source has no wintab, so no tablets.
QT_CONFIGURE_OPTIONS=(-release -shared -nomake examples -nomake tests
                      -no-feature-sql -no-feature-network -no-feature-dbus
                      -no-feature-printsupport -no-feature-concurrent -no-feature-xml
                      -no-feature-tabletevent -no-feature-testlib_selfcover)

WINDOWS_TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/kovrel-ampacity

# Parallel jobs: the whole machine unless told otherwise.
JOBS=${AMPACITY_JOBS:-$(nproc)}

# The qtbase source package that the machine's own Qt was built from.
qt_source_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Where Qt for MinGW lives: keyed by the source's version, the configure options and the
# compiler, so that a change to any of them builds a new one beside the old.
windows_qt_prefix() {
  local key
  key=$( { qt_source_version; printf '%s\n' "${QT_CONFIGURE_OPTIONS[@]}";
           x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)
  echo "$CACHE_ROOT/qt-$(qt_source_version | tr '+~:' '__-')-mingw64-$key"
}

# apt-get source through a private configuration: the machine's own sources plus a deb-src
# entry for the same mirror and suite, with private lists, so the system's apt is untouched.
fetch_qt_source() {
  local into=$1 aptdir=$1/apt
  mkdir -p "$aptdir/lists/partial" "$aptdir/archives/partial"
  local uri suite
  uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
  uri=${uri:-http://deb.debian.org/debian}
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat >"$aptdir/sources.list" <<SOURCES
deb-src $uri $suite main
deb-src $uri $suite-updates main
SOURCES
  cat >"$aptdir/apt.conf" <<CONF
Dir::Etc::sourcelist "$aptdir/sources.list";
Dir::State::Lists "$aptdir/lists";
Dir::Cache::archives "$aptdir/archives";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "$(id -un)";
CONF
  APT_CONFIG=$aptdir/apt.conf apt-get -qq update
  # Unpacked with Debian's patches, as Debian builds it.
  (cd "$into" && APT_CONFIG=$aptdir/apt.conf apt-get -qq source "qt6-base=$(qt_source_version)" \
     >/dev/null && mv qt6-base-*/ qtbase)
}

# Builds Qt for MinGW into the cache unless it is there already; prints its prefix.
ensure_windows_qt() {
  local prefix
  prefix=$(windows_qt_prefix)
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return
  fi
  # One build at a time per machine; a second run waits for it and then uses it.
  mkdir -p "$CACHE_ROOT"
  exec {qt_lock}>"$prefix.lock"
  flock "$qt_lock"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return
  fi
  local work
  work=$(mktemp -d "${TMPDIR:-/tmp}/kovrel-qt.XXXXXX")
  # shellcheck disable=SC2064
  trap "rm -rf '$work'" RETURN
  {
    echo "Building Qt for MinGW into $prefix (once per machine)"
    local start=$SECONDS
    fetch_qt_source "$work"
    rm -rf "$prefix"
    mkdir -p "$work/build"
    (cd "$work/build" &&
       "$work/qtbase/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
         "${QT_CONFIGURE_OPTIONS[@]}" -- -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
         -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) ||
      { tail -50 "$work/configure.log"; return 1; }
    echo "Qt configured in $((SECONDS - start)) s"
    cmake --build "$work/build" --parallel "$JOBS" >"$work/build.log" 2>&1 ||
      { grep -m20 -B2 -A5 'error' "$work/build.log"; tail -30 "$work/build.log"; return 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -30 "$work/install.log"; return 1; }
    # What the program ships beside Qt's DLLs: Qt's licence texts, and Debian's record of
    # which of its files each one covers.
    mkdir -p "$prefix/licenses"
    cp "$work/qtbase/LICENSES/"* "$prefix/licenses/"
    cp "$work/qtbase/debian/copyright" "$prefix/licenses/debian-copyright.txt"
    # Qt's own French, where this Qt looks for it, for the tests; the packages ship it too.
    mkdir -p "$prefix/translations"
    cp /usr/share/qt6/translations/qtbase_fr.qm "$prefix/translations/"
    touch "$prefix/.complete"
    echo "Qt built in $((SECONDS - start)) s"
  } >&2
  echo "$prefix"
}

# The build's wine processes end with the script, however it ends.
stop_build_wine() {
  [ -d "$ROOT/build/windows/wine-prefix" ] &&
    WINEPREFIX=$ROOT/build/windows/wine-prefix wineserver -k 2>/dev/null
  return 0
}

# Qt for MinGW (built once), then the program, its tests and its zip and MSI.
build_windows() {
  local start=$SECONDS
  trap stop_build_wine EXIT
  AMPACITY_WINDOWS_QT=$(ensure_windows_qt)
  export AMPACITY_WINDOWS_QT
  echo "windows stage: Qt for MinGW: $((SECONDS - start)) s"
  start=$SECONDS
  cd "$ROOT" || return 1
  [ -f build/windows/CMakeCache.txt ] || cmake --preset windows
  cmake --build --preset windows -j "$JOBS"
  echo "windows stage: the program and its tests: $((SECONDS - start)) s"
  start=$SECONDS
  cmake --build --preset windows --target windows_packages
  echo "windows stage: zip and MSI: $((SECONDS - start)) s"
}
