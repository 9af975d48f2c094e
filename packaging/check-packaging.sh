#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a staging directory and checks what a desktop needs of it: the
# validators, the list file type in a scratch desktop setup, the manual page; then builds the
# .deb, lists it, runs lintian on it (an error or a warning fails), and installs and removes it
# in a scratch dpkg root.
#   check-packaging.sh BUILD_DIR CPACK APP_ID SIZE...
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
build=$1 cpack=$2 id=$3
shift 3
sizes=("$@")

src=$(cd "$(dirname "$0")/.." && pwd)
mimetype_name=application/x-quorlyn-list

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg lintian update-mime-database \
            update-desktop-database xdg-mime gio man gzip "$cpack"; do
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
read -r program option code <<<"$exec"
[ -x "$stage/usr/bin/$program" ] || fail "the desktop entry starts '$program', which was not installed"
# Started from the desktop, dir.dat goes to the state folder, not the home folder.
[ "$option" = "--desktop" ] || fail "the desktop entry does not say --desktop: $exec"
# The file manager hands over the one file that was opened.
[ "$code" = "%f" ] || fail "the desktop entry passes '$code', not the file (%f): $exec"
grep -qxF "MimeType=$mimetype_name;" "$desktop" || fail "the desktop entry does not name $mimetype_name"
for f in "mime/packages/$id.xml" man/man1/quorlyn.1.gz doc/quorlyn/copyright doc/quorlyn/changelog.gz; do
  [ -f "$share/$f" ] || fail "no $f"
done

echo "== versions"
# One version everywhere: the program, the newest release of the metadata and the manual
# page (the package and its changelog follow below).
# (No head in these pipes: with pipefail, a writer cut off early would fail the test.)
shown=$("$stage/usr/bin/quorlyn" --version)
shown=${shown%%$'\n'*}
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
release=${release%%$'\n'*}
[ "$shown" = "quorlyn $release" ] || fail "--version says '$shown', the metadata's newest release is $release"
zcat "$share/man/man1/quorlyn.1.gz" > "$work/quorlyn.1"
grep -q "^\.TH QUORLYN 1 .* \"Quorlyn $release\"" "$work/quorlyn.1" || fail "the manual page is not of $release"
echo "$shown"

echo "== desktop-file-validate"
desktop-file-validate "$desktop"
echo "== appstreamcli validate --no-net"
# A warning fails as an error does (appstreamcli's own exit status says so).
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli reports an error or a warning"
# The screenshots are the README's pictures, published by version under the home page.
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" > "$work/images"
[ -s "$work/images" ] || fail "the metadata has no screenshots"
while read -r image; do
  url=$(sed 's/.*>\(.*\)<.*/\1/' <<<"$image")
  picture=$src/docs/$(basename "$url")
  [ -f "$picture" ] || fail "the screenshot $url is not one of docs/*.png"
  size=$(sed -n 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' <<<"$image")
  [ "$size" = "$(png_size "$picture")" ] || fail "the metadata gives $url as $size, docs has $(png_size "$picture")"
  [[ $url == "https://quorlyn.org/docs/$release/"* ]] || fail "the screenshot $url is not under docs/$release/"
done < "$work/images"

echo "== the list file type in a scratch desktop"
# The installed tree is the user's data home, as after an install into ~/.local; the system's
# data holds the freedesktop.org types alone, so an installed Quorlyn cannot stand in for it.
system=$work/system
mkdir -p "$system/mime/packages" "$work/home/.config" "$work/lists"
cp /usr/share/mime/packages/freedesktop.org.xml "$system/mime/packages/"
desk() {
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$share" XDG_DATA_DIRS="$system" \
      XDG_CONFIG_HOME="$work/home/.config" XDG_CONFIG_DIRS="$work/home/.config" \
      XDG_CURRENT_DESKTOP=GNOME "$@"
}
desk update-mime-database "$system/mime" >/dev/null
desk update-mime-database "$share/mime" 2>"$work/mime.log" >/dev/null || { cat "$work/mime.log"; fail "update-mime-database failed"; }
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log"; fail "update-mime-database complained"; }
grep -qxF "$mimetype_name" "$share/mime/types" || fail "update-mime-database does not list $mimetype_name"
desk update-desktop-database "$share/applications"
# A list with every name slot free: 11,000 empty texts, nine layout records, the colors.
{
  for _ in $(seq 11000); do printf '""\r\n'; done
  for caption in Nickname Age Height "Phone #" Email Location Comments Other "Chat Type"; do
    printf ',,"%s"\r\n' "$caption"
  done
  printf ',,,,\r\n'
} > "$work/lists/Friends.lst"
type=$(desk xdg-mime query filetype "$work/lists/Friends.lst")
[ "$type" = "$mimetype_name" ] || fail "xdg-mime gives a list the type '$type'"
app=$(desk xdg-mime query default "$mimetype_name")
[ "$app" = "$id.desktop" ] || fail "the default application of a list is '$app'"
echo "Friends.lst: $type, opened by $app"

echo "== the manual page"
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$share/man/man1/quorlyn.1.gz" 2>"$work/man.log" >"$work/man.txt"
[ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "man warns about the page"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS"; do
  grep -qx "$section" "$work/man.txt" || fail "the manual page has no $section"
done
grep -q 'dir\.dat' "$work/man.txt" || fail "the manual page does not name dir.dat"
MANPATH=$share/man man -w quorlyn >/dev/null || fail "man does not find quorlyn under $share/man"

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
         ./usr/share/icons/hicolor/scalable/apps/quorlyn.svg "./usr/share/mime/packages/$id.xml" \
         ./usr/share/man/man1/quorlyn.1.gz ./usr/share/doc/quorlyn/copyright \
         ./usr/share/doc/quorlyn/changelog.gz; do
  grep -qxF "$f" "$work/contents" || fail "$f is not in the package"
done
for s in "${sizes[@]}"; do
  grep -qxF "./usr/share/icons/hicolor/${s}x${s}/apps/quorlyn.png" "$work/contents" || fail "no ${s}x${s} icon in the package"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libcups2; do
  grep -q "$lib" <<<"$depends" || fail "Depends does not name $lib: $depends"
done

version=$(dpkg-deb --field "$deb" Version)
newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quorlyn/changelog.gz | zcat)
newest=${newest%%$'\n'*}
[[ $newest == "quorlyn ($version) "* ]] || fail "the changelog's newest entry is '$newest', the package is $version"
[[ $version == "$release".* || $version == "$release" ]] || fail "the package is $version, the program $release"

echo "== lintian"
# Informational tags are shown and allowed; an error or a warning fails.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian reports an error or a warning"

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
