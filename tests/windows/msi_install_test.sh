#!/usr/bin/env bash
# The installer on a machine where nothing was installed: a fresh wine prefix on an X server
# with openbox. Installs the MSI quietly, checks the installed files against the staged tree,
# the Start menu shortcut and the Add/Remove Programs entry, starts the installed program from
# its shortcut's place and sees its window (in English, then French), closes it with Exit,
# then installs a newer version over it, uninstalls, and checks that nothing is left.
#
#   msi_install_test.sh MSI NEWER_MSI STAGED_TREE VERSION NEWER_VERSION
#
# With AMPACITY_SCREENSHOTS set to a directory, saves the screen of each window there.
set -uo pipefail
msi=${1:?usage: msi_install_test.sh MSI NEWER_MSI STAGED_TREE VERSION NEWER_VERSION}
newer_msi=${2:?} tree=${3:?} version=${4:?} newer_version=${5:?}
source "$(dirname "$0")/x_desktop.sh"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

start_x_desktop || { echo "FAIL: no X desktop"; exit 1; }
make_fresh_wine_prefix || { echo "FAIL: no wine prefix"; exit 1; }

readonly PRODUCT="Kovrel Ampacity"
installed="$WINEPREFIX/drive_c/Program Files/$PRODUCT"
# Windows puts a per-machine install's shortcut in everyone's Start menu; wine's installer
# puts it in the installing user's.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
           "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk")
shortcut() {
  local path
  for path in "${shortcuts[@]}"; do [ -f "$path" ] && { echo "$path"; return 0; }; done
  return 1
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The Add/Remove Programs entries named PRODUCT, as "NAME=VALUE" lines.
arp_entries() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk -v product="$PRODUCT" '
    /^HKEY_/ {if (block ~ "DisplayName +REG_SZ +" product) printf "%s", block; block = ""}
    /REG_/ {name = $1; sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); block = block name "=" $0 "\n"}
    END {if (block ~ "DisplayName=" product) printf "%s", block}'
}

# The icon the installer registered for the product, as a Windows path.
product_icon() {
  wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    awk -v product="$PRODUCT" '
      /^HKEY_/ {if (name == product) {print icon; exit} name = ""; icon = ""}
      $1 == "ProductName" {sub(/^ *ProductName +REG_SZ +/, ""); name = $0}
      $1 == "ProductIcon" {sub(/^ *ProductIcon +REG_SZ +/, ""); icon = $0}
      END {if (name == product) print icon}' | head -1
}

msiexec() {
  local status
  timeout 300 wine msiexec "$@" /qn >"$WORK/msiexec.log" 2>&1
  status=$?
  [ "$status" -eq 124 ] && echo "msiexec $1 did not end within 300 s"
  # Until the installer's own processes are done with the files; nothing else runs now.
  timeout 120 wineserver -w
  [ "$status" -eq 0 ] || { cat "$WORK/msiexec.log"; return "$status"; }
}

# --- install
msiexec /i "$msi" || { echo "FAIL: msiexec /i failed"; exit 1; }
expected=$(cd "$tree" && find . -type f | sort)
actual=$(cd "$installed" 2>/dev/null && find . -type f | sort)
[ "$actual" = "$expected" ] ||
  fail "installed files differ from the staged tree: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | head -5 | tr '\n' ' ')"
cmp -s "$tree/kovrel-ampacity.exe" "$installed/kovrel-ampacity.exe" || fail "the installed program differs"
if shortcut=$(shortcut); then
  echo "Start menu shortcut: ${shortcut#"$WINEPREFIX/"}"
  grep -qa 'kovrel-ampacity.exe' "$shortcut" || fail "the shortcut does not start the program"
else
  fail "no Start menu shortcut"
fi
entry=$(arp_entries)
echo "Add/Remove Programs:"; echo "$entry" | sed 's/^/  /'
for want in "DisplayName=$PRODUCT" "DisplayVersion=$version" "Publisher=Kovrel"; do
  grep -qxF "$want" <<<"$entry" || fail "Add/Remove Programs has no $want"
done
# Add/Remove Programs shows the icon the installer keeps for the product.
icon=$(product_icon)
if [ -z "$icon" ] || [ ! -s "$(winepath -u "$icon" 2>/dev/null)" ]; then
  fail "Add/Remove Programs has no icon (ProductIcon '$icon')"
fi
echo "installed: $(wc -l <<<"$actual") files, shortcut, Add/Remove Programs entry"

see_window installed-english "$installed" "C:\\Program Files\\$PRODUCT\\kovrel-ampacity.exe" \
  "CEC Ampacity Table 2" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_CA.UTF-8
see_window installed-french "$installed" "C:\\Program Files\\$PRODUCT\\kovrel-ampacity.exe" \
  "Courant admissible, tableau 2 du CCÉ" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=fr_CA.UTF-8

# --- a newer version replaces this one
msiexec /i "$newer_msi" || fail "msiexec /i of the newer version failed"
entry=$(arp_entries)
[ "$(grep -c '^DisplayName=' <<<"$entry")" -eq 1 ] || fail "after the upgrade, not exactly one entry: $entry"
grep -qxF "DisplayVersion=$newer_version" <<<"$entry" || fail "after the upgrade, not version $newer_version"
[ -f "$installed/kovrel-ampacity.exe" ] || fail "the upgrade left no program"
echo "upgraded to $newer_version: one entry"

# --- uninstall
msiexec /x "$newer_msi" || fail "msiexec /x failed"
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
shortcut >/dev/null && fail "the shortcut is left behind"
[ -z "$(arp_entries)" ] || fail "the Add/Remove Programs entry is left behind"
[ -z "$(product_icon)" ] || fail "the installer's record of the product is left behind"
wine reg query 'HKLM\Software\Kovrel' >/dev/null 2>&1 && fail "registry key HKLM\\Software\\Kovrel left behind"
echo "uninstalled: no file, shortcut or entry left"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "installer: all checks passed"
