#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands where a newcomer types them: a minimal Debian 12 made afresh from
# the package mirror (mmdebstrap, variant minbase, with sudo), a copy of this tree in the home
# folder of an ordinary user who may use sudo. As that user, ./run.sh installs what it needs,
# builds and starts the program, whose main window must show on an X server of its own; then
# ./test.sh must install, build and pass the whole suite. Needs root (it makes the system and
# changes root into it). The system is removed at the end, whatever happened.
#   tests/e2e/fresh_system.sh [MIRROR]
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
mirror=${1:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security
[ "$(id -u)" -eq 0 ] || { echo "fresh_system.sh makes a Debian system and needs root" >&2; exit 1; }
for tool in mmdebstrap unshare Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "fresh_system.sh needs $tool" >&2; exit 1; }
done

work=$(mktemp -d /var/tmp/quorlyn-fresh.XXXXXX)
root=$work/root
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
started=$SECONDS
elapsed() { echo "($((SECONDS - started)) s)"; }

echo "== a minimal Debian 12 from $mirror"
# The mirror may serve a snapshot whose Release files are past their date, as the host's apt
# is told too.
mmdebstrap --quiet --variant=minbase --include=sudo \
  --aptopt='Acquire::Check-Valid-Until "false"' --aptopt='Acquire::Languages "none"' \
  bookworm "$root" \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb $security bookworm-security main"
chroot "$root" useradd --create-home --shell /bin/bash newcomer
echo 'newcomer ALL=(ALL) NOPASSWD: ALL' > "$root/etc/sudoers.d/newcomer"
chmod 0440 "$root/etc/sudoers.d/newcomer"
# The tree as a checkout has it: its files (from the repository's list where there is one,
# so nothing left untracked comes along), no build folders, no repository.
mkdir "$root/home/newcomer/quorlyn"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z | tar -C "$src" --null -T - -cf -
else
  tar -C "$src" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - .
fi | tar -C "$root/home/newcomer/quorlyn" -xf -
chroot "$root" chown -R newcomer:newcomer /home/newcomer/quorlyn
echo "made $(elapsed)"

# An X server of its own, reached through its socket, which the system sees at the same place.
display=
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -S "/tmp/.X11-unix/X$display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }

# The system's own mounts live in a mount namespace of this script's, so they go when it ends.
export root display work
unshare --mount --propagation private bash -euo pipefail -c '
  for d in proc sys dev dev/pts tmp/.X11-unix; do mkdir -p "$root/$d"; done
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  as_newcomer() {
    chroot "$root" runuser -u newcomer -- env -i HOME=/home/newcomer USER=newcomer LOGNAME=newcomer \
      PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TERM=dumb "$@"
  }
  started=$SECONDS

  echo "== ./run.sh, as the user newcomer, on display :$display"
  as_newcomer DISPLAY=":$display" bash -c "cd ~/quorlyn && exec ./run.sh" </dev/null >"$work/run.log" 2>&1 &
  run=$!
  window=
  while kill -0 "$run" 2>/dev/null && [ $((SECONDS - started)) -lt 1500 ]; do
    window=$(DISPLAY=":$display" xdotool search --onlyvisible --name "^Quorlyn " 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 2
  done
  if [ -z "$window" ]; then
    kill "$run" 2>/dev/null || true
    wait "$run" 2>/dev/null || status=$?
    tail -n 40 "$work/run.log"
    echo "FAIL: ./run.sh showed no main window (exit status ${status:-none, still running}) after $((SECONDS - started)) s" >&2
    exit 1
  fi
  title=$(DISPLAY=":$display" xdotool getwindowname "$window")
  geometry=$(DISPLAY=":$display" xdotool getwindowgeometry "$window" | sed -n "s/.*Geometry: //p")
  pid=$(DISPLAY=":$display" xdotool getwindowpid "$window")
  program=$(readlink "/proc/$pid/exe" || true)
  tail -n 5 "$work/run.log"
  echo "the main window \"$title\" shows, $geometry, by $program after $((SECONDS - started)) s"
  [ "$program" = "$root/home/newcomer/quorlyn/build/quorlyn" ] || [ "$program" = /home/newcomer/quorlyn/build/quorlyn ] ||
    { echo "FAIL: the window is not the program built by ./run.sh" >&2; exit 1; }
  width=${geometry%x*}
  [ "$width" -ge 200 ] || { echo "FAIL: the main window is $geometry" >&2; exit 1; }
  kill "$pid"
  wait "$run" || true
  if as_newcomer dpkg-query -W libgtest-dev >/dev/null 2>&1; then
    echo "FAIL: ./run.sh installed the test packages" >&2; exit 1
  fi

  echo "== ./test.sh, as the user newcomer"
  started=$SECONDS
  status=0
  as_newcomer bash -c "cd ~/quorlyn && exec ./test.sh" </dev/null >"$work/test.log" 2>&1 || status=$?
  grep -v "^ *[0-9]*/[0-9]* Test *#" "$work/test.log" | tail -n 40
  if [ "$status" -ne 0 ]; then
    # What the failed tests said, from the whole log.
    grep -B 3 -A 12 -E "Failure|FAILED|Error" "$work/test.log" | head -n 200
    echo "FAIL: ./test.sh ended with exit status $status" >&2
    exit 1
  fi
  grep -q "tests passed" "$work/test.log" || { echo "FAIL: ./test.sh ran no tests" >&2; exit 1; }
  echo "./test.sh passed after $((SECONDS - started)) s"
'
echo "== the fresh system: both commands work $(elapsed)"
