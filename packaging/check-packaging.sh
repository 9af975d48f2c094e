#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a staging directory and checks what a desktop needs of it: the
# validators, the list file type in a scratch desktop setup, the program started from the
# desktop, the manual page; then builds the .deb, lists it, checks its Depends and the
# program's hardening, runs lintian on it (every tag shown; any but the one expected fails),
# and installs and removes it in a scratch dpkg root.
#   check-packaging.sh BUILD_DIR CPACK APP_ID SIZE...
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
build=$1 cpack=$2 id=$3
shift 3
sizes=("$@")
# dpkg wants ldconfig and start-stop-daemon on the PATH, which an ordinary user's PATH leaves out.
case ":$PATH:" in *:/usr/sbin:*) ;; *) PATH=$PATH:/usr/sbin ;; esac
case ":$PATH:" in *:/sbin:*) ;; *) PATH=$PATH:/sbin ;; esac
export PATH

src=$(cd "$(dirname "$0")/.." && pwd)
mimetype_name=application/x-quorlyn-list

for tool in desktop-file-validate appstreamcli appstream-util dpkg-deb dpkg lintian readelf update-mime-database \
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
# The installed program finds its translations beside it, wherever it is installed.
for lang in de es fr; do
  [ -f "$share/quorlyn/translations/quorlyn_$lang.qm" ] || fail "no translation quorlyn_$lang.qm"
done
LANGUAGE=de "$stage/usr/bin/quorlyn" --help | grep -q '^Aufruf: quorlyn' ||
  fail "the installed program does not speak German"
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
echo "== appstream-util validate --nonet"
# The other validator, which software centres built on it use: its style rules too (captions
# of at most 50 characters, among others).
appstream-util validate --nonet "$metainfo" || fail "appstream-util finds the metadata invalid"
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
# Lists are known by their content as well as their name: the list New saves, lists with
# names, one edited by hand with LF line ends.
cp "$src/fuzz/corpus/listfile/new-list.lst" "$src/fuzz/corpus/listfile/family.lst" \
   "$src/fuzz/corpus/listfile/lf-only.lst" "$work/lists/"
for list in "$work"/lists/*; do
  type=$(desk xdg-mime query filetype "$list")
  [ "$type" = "$mimetype_name" ] || fail "xdg-mime gives the list $(basename "$list") the type '$type'"
done
type=$(desk xdg-mime query filetype "$work/lists/Friends.lst")
# Other programs' *.lst files stay plain text: the keyboard layouts' lists (a copy of the
# system's where it has one, and one of the same form), text that starts with a quote but
# has no quoted lines, a quoted table and a list of quoted paths.
mkdir -p "$work/other"
printf '! model\n  pc101           Generic 101-key PC\n\n! layout\n  us              English (US)\n' \
  > "$work/other/layouts.lst"
[ ! -f /usr/share/X11/xkb/rules/base.lst ] || cp /usr/share/X11/xkb/rules/base.lst "$work/other/"
printf '"Ann said so", and left\r\n' > "$work/other/quote.lst"
printf '"name","age"\r\n"Ann","31"\r\n"Bob",""\r\n"",""\r\n' > "$work/other/table.lst"
printf '"/home/ann/a b"\r\n"/home/ann/c"\r\n"/tmp/d"\r\n' > "$work/other/paths.lst"
for other in "$work"/other/*; do
  t=$(desk xdg-mime query filetype "$other")
  [ "$t" = text/plain ] || fail "xdg-mime gives $(basename "$other"), no list, the type '$t'"
done
# A list under a name the program cannot keep it by (no .lst) is text, not a list.
cp "$work/lists/family.lst" "$work/other/family, a copy"
t=$(desk xdg-mime query filetype "$work/other/family, a copy")
[ "$t" = text/x-quorlyn-records ] || fail "xdg-mime gives a list without .lst the type '$t'"
app=$(desk xdg-mime query default "$mimetype_name")
[ "$app" = "$id.desktop" ] || fail "the default application of a list is '$app'"
echo "Friends.lst: $type, opened by $app; the other *.lst files plain text"

echo "== opened from the desktop"
# gio open and xdg-open start the desktop entry's command; a stand-in for the program on the
# PATH notes what it was given.
mkdir -p "$work/fakebin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s.$$" && mv "%s.$$" "%s"\n' \
  "$work/started" "$work/started" "$work/started" > "$work/fakebin/quorlyn"
chmod +x "$work/fakebin/quorlyn"
for opener in "gio open" "xdg-open"; do
  rm -f "$work/started"
  # shellcheck disable=SC2086 # the opener is a command and its argument
  PATH="$work/fakebin:$PATH" desk $opener "$work/lists/family.lst" >/dev/null 2>&1 || fail "$opener failed"
  for _ in $(seq 100); do [ -f "$work/started" ] && break; sleep 0.1; done
  [ -f "$work/started" ] || fail "$opener did not start the program"
  [ "$(cat "$work/started")" = "--desktop"$'\n'"$work/lists/family.lst" ] ||
    fail "$opener started the program with: $(cat "$work/started")"
done
# The program so started keeps dir.dat in its state folder, never in the working directory
# (the home folder, as the desktop starts it).
for state in "$work/state" ""; do
  home=$work/desktop-home
  rm -rf "$home"
  mkdir -p "$home"
  (cd "$home" &&
   exec env -i PATH="$PATH" HOME="$home" ${state:+XDG_STATE_HOME="$state"} \
     "$stage/usr/bin/quorlyn" --desktop -platform offscreen "$work/lists/family.lst") >/dev/null 2>&1 &
  program=$!
  dat=${state:-$home/.local/state}/quorlyn/dir.dat
  for _ in $(seq 100); do [ -s "$dat" ] && break; sleep 0.1; done
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  [ "$(cat "$dat" 2>/dev/null)" = "\"$work/lists/\""$'\r' ] || fail "no dir.dat naming the list's folder in $dat"
  left=$(cd "$home" && find . -mindepth 1 -not -path ./.local -not -path './.local/*')
  [ -z "$left" ] || fail "a start from the desktop left in the home folder: $left"
done
echo "gio open and xdg-open start it with --desktop; dir.dat goes to the state folder"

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
         ./usr/share/doc/quorlyn/changelog.gz ./usr/share/quorlyn/translations/quorlyn_de.qm \
         ./usr/share/quorlyn/translations/quorlyn_es.qm \
         ./usr/share/quorlyn/translations/quorlyn_fr.qm; do
  grep -qxF "$f" "$work/contents" || fail "$f is not in the package"
done
for s in "${sizes[@]}"; do
  grep -qxF "./usr/share/icons/hicolor/${s}x${s}/apps/quorlyn.png" "$work/contents" || fail "no ${s}x${s} icon in the package"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libcups2; do
  grep -q "$lib" <<<"$depends" || fail "Depends does not name $lib: $depends"
done
# Each package once, with one version: two entries for one library say two different things.
twice=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d | tr '\n' ' ')
[ -z "$twice" ] || fail "Depends names ${twice% } more than once: $depends"

echo "== the program's hardening"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/quorlyn > "$work/quorlyn.bin"
# (Read into files first: with pipefail, grep -q ending a pipe early would fail it.)
readelf -d "$work/quorlyn.bin" > "$work/dynamic"
readelf -lW "$work/quorlyn.bin" > "$work/segments"
readelf --dyn-syms -W "$work/quorlyn.bin" > "$work/symbols"
readelf -SW "$work/quorlyn.bin" > "$work/sections"
grep -q 'FLAGS.*BIND_NOW' "$work/dynamic" || fail "the program is not bound at start (-z now)"
grep -q GNU_RELRO "$work/segments" || fail "the program has no read-only relocations (-z relro)"
grep -q '__stack_chk_fail' "$work/symbols" || fail "the program has no stack protector"
! grep -q '\.comment' "$work/sections" || fail "the program keeps its .comment section"
# Fortifying leaves a trace in the program only where a call can be checked at run time; the
# compile commands say that every source of the program was built with it. A debugging or
# sanitizing build is built without it (it needs an optimised build and gets in the
# sanitizers' way), and is no package build.
cache=$build/CMakeCache.txt
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
sanitized=$(sed -n 's/^QUORLYN_SANITIZE:[A-Z]*=//p' "$cache")
commands=$build/compile_commands.json
if [ "$build_type" = Debug ] || [ "$sanitized" = ON ]; then
  echo "a $build_type build${sanitized:+ (sanitizers $sanitized)}: fortifying is not checked"
elif [ -f "$commands" ]; then
  unfortified=$(grep -o '"command": "[^"]*"' "$commands" | grep '/src/' | grep -v -- '-D_FORTIFY_SOURCE=' || true)
  [ -z "$unfortified" ] || fail "sources built without -D_FORTIFY_SOURCE: ${unfortified:0:300}"
fi
echo "bound at start, read-only relocations, stack protector, fortified sources, no .comment"

version=$(dpkg-deb --field "$deb" Version)
newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quorlyn/changelog.gz | zcat)
newest=${newest%%$'\n'*}
[[ $newest == "quorlyn ($version) "* ]] || fail "the changelog's newest entry is '$newest', the package is $version"
[[ $version == "$release".* || $version == "$release" ]] || fail "the package is $version, the program $release"

echo "== lintian"
# Every tag is shown, informational ones too; the only one expected is the help heading
# "Modifing", spelled so by design. (The package's override of hardening-no-fortify-functions,
# usr/share/lintian/overrides/quorlyn, says why that one does not apply.)
lintian --display-info --fail-on none "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian failed"; }
cat "$work/lintian.log"
unexpected=$(grep -E '^[A-Z]: ' "$work/lintian.log" |
  grep -vxF 'I: quorlyn: spelling-error-in-binary Modifing Modifying [usr/bin/quorlyn]' || true)
[ -z "$unexpected" ] || fail "lintian reports: $unexpected"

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
