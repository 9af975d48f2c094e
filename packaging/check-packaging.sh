#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a staging directory and checks what a desktop needs of it; then
# builds the .deb, lists it, and installs and removes it in a scratch dpkg root.
#   check-packaging.sh BUILD_DIR CPACK APP_ID SIZE...
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
build=$1 cpack=$2 id=$3
shift 3
sizes=("$@")

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg "$cpack"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# PNG width and height from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

echo "== cmake --install into a staging directory"
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share
[ -x "$stage/usr/bin/quorlyn" ] || fail "no program in bin"
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"
[ -f "$share/icons/hicolor/scalable/apps/quorlyn.svg" ] || fail "no scalable icon"
for s in "${sizes[@]}"; do
  png=$share/icons/hicolor/${s}x${s}/apps/quorlyn.png
  [ -f "$png" ] || fail "no ${s}x${s} icon"
  [ "$(png_size "$png")" = "${s}x${s}" ] || fail "$png is $(png_size "$png"), not ${s}x${s}"
done
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = quorlyn ] || fail "the desktop entry names icon '$icon'"
exec=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$stage/usr/bin/$exec" ] || fail "the desktop entry starts '$exec', which was not installed"

echo "== desktop-file-validate"
desktop-file-validate "$desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"

echo "== cpack -G DEB"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null
debs=("$work"/pkg/*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no .deb"
deb=${debs[0]}
echo "$(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
dpkg-deb --contents "$deb" | awk '{ print $6 }' > "$work/contents"
cat "$work/contents"
for f in ./usr/bin/quorlyn "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         ./usr/share/icons/hicolor/scalable/apps/quorlyn.svg; do
  grep -qxF "$f" "$work/contents" || fail "$f is not in the package"
done
for s in "${sizes[@]}"; do
  grep -qxF "./usr/share/icons/hicolor/${s}x${s}/apps/quorlyn.png" "$work/contents" || fail "no ${s}x${s} icon in the package"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
  grep -q "$lib" <<<"$depends" || fail "Depends does not name $lib: $depends"
done

echo "== dpkg -i and dpkg -r in a scratch root"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
# The scratch root has none of the dependencies (they are checked above), so dpkg's complaints
# about them go to a log that is shown only when something fails.
dpkg_root() { dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless "$@"; }
dpkg_root -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
[ -x "$root/usr/bin/quorlyn" ] || fail "dpkg -i did not install the program"
dpkg_root -s quorlyn | grep -q '^Status: install ok installed' || fail "dpkg does not see it installed"
dpkg_root -r quorlyn >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
left=$(cd "$root" && find . -path ./var -prune -o -print | grep -v '^\.$' || true)
[ -z "$left" ] || fail "dpkg -r left behind: $left"
echo "installed and removed cleanly"
