# shellcheck shell=bash
# Shared by the quick-start scripts: install what is missing, configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

# Parallel jobs for every build and test run: the whole machine unless told otherwise.
JOBS=${AMPACITY_JOBS:-$(nproc)}

# Every time stamp a build records is the last commit's, so that two builds of it are the
# same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=0
fi
export SOURCE_DATE_EPOCH

# Building and running the program: rsvg-convert renders the window icon's sizes at build time;
# lrelease (with the CMake files of Qt's tools) compiles the French texts.
# shellcheck disable=SC2034  # for the scripts that source this file
PROGRAM_PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libxcb1-dev fonts-liberation2
                  librsvg2-bin qt6-tools-dev qt6-l10n-tools)
# Its Debian package: dpkg-shlibdeps, which finds the binaries with file, names the libraries
# the package depends on.
# shellcheck disable=SC2034  # for the scripts that source this file
PACKAGE_PACKAGES=(dpkg-dev file)
# Building the tests, the soaks and the benchmarks besides: the window's tests switch
# accessibility on through Qt's private platform headers.
# shellcheck disable=SC2034  # for the scripts that source this file
BUILD_PACKAGES=("${PROGRAM_PACKAGES[@]}" libgtest-dev libbenchmark-dev valgrind
                qt6-base-private-dev)
# Running every test: the X11 placement test runs its own X server and window manager; the
# look test also runs with DejaVu as the only font; the package is checked with lintian and its
# man page with man; the French window shows Qt's own French buttons; the accessible tree is
# read over a private session bus and accessibility bus with pyatspi; a printed lookup's pages
# and words are read back with poppler's pdfinfo and pdftotext.
# shellcheck disable=SC2034  # for the scripts that source this file
TEST_PACKAGES=("${PACKAGE_PACKAGES[@]}" locales desktop-file-utils appstream fonts-dejavu-core
               xvfb openbox x11-utils x11-xserver-utils lintian man-db qt6-translations-l10n dbus
               at-spi2-core python3-pyatspi poppler-utils)
# The verdict of a run of stages (stages.sh) reads the tests' JUnit reports with Python's own
# XML parser.
# shellcheck disable=SC2034  # for the scripts that source this file
STAGE_PACKAGES=(python3)
# The release's check (scripts/release): diffoscope says what differs between two builds. It
# reads the ELF files inside the Debian package with binutils (there already for the build),
# the site's wasm with wabt and its scripts with jsbeautifier, compressed files with xz-utils
# and unzip, and shows other bytes with xxd; none of the many tools it recommends besides.
# shellcheck disable=SC2034  # for the scripts that source this file
RELEASE_PACKAGES=(diffoscope wabt jsbeautifier xz-utils unzip xxd)
# The tree's own checks (scripts/lint): the shell files, the C++'s format, and the French
# catalogue against the sources' texts, with Qt's lupdate run by cmake.
# shellcheck disable=SC2034  # for the scripts that source this file
LINT_PACKAGES=(shellcheck clang-format cmake qt6-l10n-tools)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages [--no-install-recommends] PACKAGE...: installs those that are missing.
ensure_packages() {
  local missing=() options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=("$1")
    shift
  fi
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_update
    apt_get install -y -qq ${options[@]+"${options[@]}"} "${missing[@]}"
  fi
}

# Another apt may be running (an update, another set-up): wait for its lock, not fail.
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# apt-get update takes the lists' lock without waiting, so it is tried again for as long.
apt_update() {
  local try
  for try in $(seq 60); do
    apt_get update -qq && return 0
    echo "apt-get update failed (try $try); trying again in 10 s"
    sleep 10
  done
  return 1
}

# Locales with a decimal comma: a German one, so the tests can prove the English display ignores
# it, and the French desktop the French window is tested on.
ensure_comma_locale() {
  local name
  for name in de_DE fr_CA; do
    if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$"; then
      as_root localedef -i "$name" -f UTF-8 "$name.UTF-8" ||
        echo "note: could not make the $name.UTF-8 locale;" \
          "tests that need it are skipped or run without it"
    fi
  done
}

# junit_report NAME: the file a test run writes its JUnit report to: in the folder of the
# stage that runs it (AMPACITY_JUNIT_DIR, where the verdict reads it), else build/logs/junit.
junit_report() {
  local dir=${AMPACITY_JUNIT_DIR:-$ROOT/build/logs/junit}
  mkdir -p "$dir"
  echo "$dir/$1.xml"
}

# build_preset PRESET [BUILD_OPTION...]: configures the preset unless it is configured, then
# builds it (a target, say, with --target NAME). The web preset configures through emscripten.
build_preset() {
  local preset=$1 configure=(cmake)
  shift
  [ "$preset" = web ] && configure=(emcmake cmake)
  cd "$ROOT"
  [ -f "build/$preset/CMakeCache.txt" ] || "${configure[@]}" --preset "$preset"
  cmake --build --preset "$preset" -j "$JOBS" "$@"
}

# A test run's own temporary folder, a private XDG_RUNTIME_DIR among it, which it removes at
# its end with every process still running that it started: those carry the folder's name in
# their environment. Scripts run from one that has it share it.
start_run() {
  [ -n "${AMPACITY_RUN_TMP:-}" ] && return 0
  AMPACITY_RUN_TMP=$(mktemp -d "${TMPDIR:-/tmp}/ampacity-run.XXXXXX")
  export AMPACITY_RUN_TMP TMPDIR=$AMPACITY_RUN_TMP/tmp XDG_RUNTIME_DIR=$AMPACITY_RUN_TMP/runtime
  mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR"
  # TMPDIR is open to all as /tmp is: lintian, for one, reads it as another user.
  chmod 755 "$AMPACITY_RUN_TMP"
  chmod 1777 "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  on_exit 'end_run_processes; rm -rf "$AMPACITY_RUN_TMP"'
}

# The pids of the processes started under this run that are still running (this shell and
# the search's own excepted).
run_processes() {
  local pid
  while read -r pid; do
    [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
  done < <(grep -lzxF "AMPACITY_RUN_TMP=$AMPACITY_RUN_TMP" /proc/[0-9]*/environ 2>/dev/null |
             cut -d/ -f3)
  return 0
}

# Noted in build/logs/left-running.log, so that the run's last line stays its verdict.
end_run_processes() {
  local pids
  mapfile -t pids < <(run_processes)
  [ ${#pids[@]} -gt 0 ] || return 0
  mkdir -p "$ROOT/build/logs"
  echo "$(date -u '+%F %T') stopped what the run left running:" \
    "$(ps -o comm= -p "$(IFS=,; echo "${pids[*]}")" 2>/dev/null | sort | uniq -c |
       awk '{printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1}')" >>"$ROOT/build/logs/left-running.log"
  kill "${pids[@]}" 2>/dev/null
  sleep 2
  mapfile -t pids < <(run_processes)
  [ ${#pids[@]} -eq 0 ] || kill -KILL "${pids[@]}" 2>/dev/null
  return 0
}
