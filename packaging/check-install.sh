#!/usr/bin/env bash
# Installs into a staging folder, validates the desktop entry and the AppStream metadata,
# builds the .deb and checks what it holds and what it depends on.
set -euo pipefail
build=$1
id=$2
work="$build/package-check"
rm -rf "$work"
mkdir -p "$work"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$work/stage/usr"
desktop-file-validate "$stage/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$id.metainfo.xml"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/kovrel-ampacity \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/32x32/apps/$id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "./usr/share/metainfo/$id.metainfo.xml"; do
  grep -q " $path\$" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 qt6-qpa-plugins; do
  grep -q "$package" <<<"$depends" || { echo "$package is not among the dependencies"; exit 1; }
done
echo "package ok: $(basename "$deb")"
