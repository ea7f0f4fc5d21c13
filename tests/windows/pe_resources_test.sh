#!/usr/bin/env bash
# The Windows program carries its icon in every size of the window icon (the 32 px one in 256
# colours) and its version information: product, version, publisher and licence.
#
#   pe_resources_test.sh PROGRAM.exe VERSION SIZE...
set -uo pipefail
program=${1:?usage: pe_resources_test.sh PROGRAM.exe VERSION SIZE...}
version=${2:?usage: pe_resources_test.sh PROGRAM.exe VERSION SIZE...}
shift 2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x --type=14 "$program" >"$work/program.ico" 2>/dev/null || fail "no icon group"
icons=$(icotool -l "$work/program.ico" 2>/dev/null)
for size in "$@"; do
  grep -q -- "--width=$size --height=$size " <<<"$icons" || fail "no $size px icon"
done
grep -q -- '--width=32 --height=32 --bit-depth=8 --palette-size=256' <<<"$icons" ||
  fail "the 32 px icon is not the one in 256 colours"

strings=$(wrestool -x --raw --type=16 "$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
  tr -c '[:print:]' '\n' | grep -v '^.\?$' | paste -sd'|')
for pair in "ProductName|Kovrel Ampacity" "CompanyName|Kovrel" "ProductVersion|$version" \
            "FileVersion|$version" "OriginalFilename|kovrel-ampacity.exe"; do
  grep -qF "|$pair|" <<<"|$strings|" || fail "version information lacks ${pair/|/ = }"
done
grep -qE '\|LegalCopyright\|Copyright \(c\) [^|]*MIT License' <<<"|$strings|" ||
  fail "version information names no MIT licence"
[ "$failures" -eq 0 ] || exit 1
echo "icon in $# sizes, version information $version"
