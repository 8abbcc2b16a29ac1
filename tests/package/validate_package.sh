#!/bin/bash
# The ecosystem's own validators on what `make package` built: lintian on
# the package (no error; the warnings that remain are listed in the README),
# desktop-file-validate on its menu entry and appstreamcli on its metainfo
# (in the mode that fetches every address it names: the metainfo names
# none unless a home page is set, so it passes offline and is checked where
# the network answers); every face the game draws with is a dependency.
# Exit 77 (skipped) when there is no package newer than the game.
set -uo pipefail
build=$1
deb=$(ls -t "$build"/rukanohi_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ] || [ "$deb" -ot "$build/bin/rukanohi" ]; then
  echo "no package newer than the game in $build: run make package"
  exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || exit 1

status=0
echo "== desktop-file-validate"
desktop-file-validate "$root"/usr/share/applications/rukanohi.desktop || status=1
echo "== appstreamcli validate"
appstreamcli validate --pedantic "$root"/usr/share/metainfo/*.metainfo.xml || status=1
echo "== lintian"
# Root runs are fine here: lintian only reads the package.
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "lintian found errors"; status=1; }

echo "== contents"
for path in usr/games/rukanohi usr/share/games/rukanohi/mydat/pict.pkd \
    usr/share/games/rukanohi/mydat/sound.pkd usr/share/man/man6/rukanohi.6.gz \
    usr/share/doc/rukanohi/copyright; do
  [ -f "$root/$path" ] || { echo "missing: $path"; status=1; }
done
for size in 16 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/rukanohi.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || { echo "bad icon: $icon"; status=1; }
done
# The tester's launcher and the tools stay out of the package.
extra=$(find "$root/usr/games" "$root/usr/bin" -type f ! -name rukanohi 2>/dev/null)
[ -z "$extra" ] || { echo "not for players: $extra"; status=1; }
# Depends taken from the linked libraries.
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || { echo "no library dependencies"; status=1; }
# Every face of the font table, by the folder of its Debian package.
faces=$(dirname "$0")/../../src/backends/sdl/face_fonts.h
depends=$(dpkg-deb -f "$deb" Depends)
folders=$(grep -o '"ipa[a-z-]*"' "$faces" | tr -d '"' | sort -u)
[ -n "$folders" ] || { echo "no font folders read from $faces"; status=1; }
for folder in $folders; do
  echo "$depends" | grep -qE "(^|, )fonts-$folder( |,|$)" || { echo "font not a dependency: fonts-$folder"; status=1; }
done
exit $status
