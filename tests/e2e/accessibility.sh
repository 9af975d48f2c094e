#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end through the desktop's accessibility bus, as a screen reader reads the program: a
# D-Bus session of its own, the accessibility bus, the program on a private X server, and
# accessibility.py, which drives it by keys and reads it from the bus. Skips (exit 0, with a
# message) when a tool is not installed. Usage: tests/e2e/accessibility.sh [BUILD_DIR]
# QUORLYN_A11Y_LANGUAGE=de runs the program, and reads it, in German.
# QUORLYN_A11Y_SHOTS=DIR keeps a picture of the screen at each failure there (ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")

skip() { echo "SKIP accessibility: $*"; exit 0; }
for tool in dbus-run-session Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: dbus, xvfb, xdotool)"
done
# The system's Python, which the Debian package of pyatspi is for.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed (Debian: at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (Debian: python3-pyatspi)"
[ -x "$build/quorlyn" ] || { echo "accessibility: $build/quorlyn is not built" >&2; exit 1; }

# Everything below runs in a D-Bus session that ends with this script.
if [ -z "${QUORLYN_A11Y_SESSION:-}" ]; then
  QUORLYN_A11Y_SESSION=1 exec timeout -k 5 100 dbus-run-session -- "$0" "$build"
fi

tmp=$(mktemp -d /tmp/quorlyn-a11y.XXXXXX)
mkdir "$tmp/home" "$tmp/lists"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "accessibility: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"
# A window manager gives the windows the keyboard focus as they open.
if command -v openbox >/dev/null; then
  HOME="$tmp/home" openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.1; done
fi
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# The program starts in a folder of its own (it keeps dir.dat there) and writes its lists there.
# In English, or in the language QUORLYN_A11Y_LANGUAGE names (accessibility.py reads its words).
(cd "$tmp/lists" && HOME="$tmp/home" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  LANGUAGE="${QUORLYN_A11Y_LANGUAGE:-en}" \
  exec "$build/quorlyn" >"$tmp/quorlyn.log" 2>&1) &
pids+=($!)

if timeout -k 5 80 "$python" tests/e2e/accessibility.py "$tmp/lists"; then
  echo "accessibility: passed"
else
  echo "accessibility: failed; the program said:" >&2
  cat "$tmp/quorlyn.log" >&2 || true
  exit 1
fi
