#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end with the Orca screen reader: the program runs on a private X server under Orca, whose
# speech goes through speech-dispatcher into a log instead of a sound card; the program is driven by
# keys only, and each check waits for what Orca says. Checked: the drawn texts of Help, Search and
# Print read by Orca's flat review, a new help topic and new search results read without a key, a
# failed Save told as it happens, the Name box's items heard in its drop-down list, the two Add
# buttons told apart; each window told as what it is (a dialog, a window of its own) with its
# texts (List Info's figures, About's name and version, Notes), the boxes named by what they
# hold in full words (Layout, Colors, the drive list, the current folder), in English and in
# German; the drawn texts taken by the focus and gone through with the arrows, a red line's
# color, every search result reached; every outcome told each time its command runs (a success
# briefly, a search with its count, typing thrown away named), no false name while a box is
# filled again, and a held Ctrl+Z that takes no step of the list.
# Usage: tests/e2e/orca.sh [BUILD_DIR]. Skips (exit 0) when a tool is missing, except under CI.
# A run that fails is tried once more from the start. QUORLYN_ORCA_LOG=FILE keeps what Orca said.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
[ -x "$build/quorlyn" ] || { echo "orca: $build/quorlyn is not built" >&2; exit 1; }

launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher=$l && break
done
missing=()
for tool in orca speech-dispatcher dbus-launch Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -n "$launcher" ] || missing+=(at-spi-bus-launcher)
if [ ${#missing[@]} -gt 0 ]; then
  msg="not installed: ${missing[*]} (Debian: orca speech-dispatcher dbus-x11 xvfb openbox xdotool at-spi2-core)"
  [ "${CI:-}" = true ] && { echo "orca: $msg" >&2; exit 1; }
  echo "SKIP orca: $msg"
  exit 0
fi

# Every process of a run carries its folder in QUORLYN_ORCA_RUN, also what D-Bus starts by itself
# (the accessibility registry, speech modules): so the end of a run finds them all, and no other's.
stop_run() {
  local s=$1 sig p
  for sig in TERM KILL; do
    for p in $(grep -lzxF "QUORLYN_ORCA_RUN=$s" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
      kill -"$sig" "$p" 2>/dev/null || true
    done
    if [ $sig = TERM ]; then sleep 1; fi
  done
  rm -rf "$s"
}

# Writes the settings of speech-dispatcher (every utterance a line of the log) and of Orca (speech
# only, no key echo) into the run's folder.
settings() {
  local s=$1 log=$1/spoken.log
  mkdir -p "$s/home/.config/speech-dispatcher/modules" "$s/home/.local/share/orca" "$s/spd" "$s/lists"
  mkdir -m 700 "$s/run"
  : >"$log"
  printf '%s\n' '#!/bin/sh' \
    't=$(printf "%s" "$*" | tr "\n" " ")' \
    "case \$t in *[![:space:]]*) printf '%s\\n' \"\$t\" >>\"$log\" ;; esac" >"$s/say.sh"
  chmod +x "$s/say.sh"
  printf '%s\n' 'LogLevel 3' "LogDir \"$s/spd\"" 'DefaultLanguage "en"' \
    'AddModule "log" "sd_generic" "log.conf"' 'DefaultModule log' 'AudioOutputMethod "libao"' \
    >"$s/home/.config/speech-dispatcher/speechd.conf"
  printf '%s\n' "GenericExecuteSynth \"$s/say.sh \\'\$DATA\\'\"" 'GenericCmdDependency "sh"' \
    'GenericMaxChunkLength 100000' 'GenericLanguage "en" "en" "utf-8"' 'AddVoice "en" "MALE1" "en"' \
    'DefaultVoice "MALE1"' >"$s/home/.config/speech-dispatcher/modules/log.conf"
  cat >"$s/home/.local/share/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "speechdispatcherfactory", "enableBraille": false,
  "enableSound": false, "enableKeyEcho": false, "enableTutorialMessages": false,
  "profile": ["Default", "default"], "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
}

# The checks, in the run's environment. Exit status: the number of failed checks, 99 when the
# desktop, Orca or the program did not come up.
checks() {
  local s=$1 log=$1/spoken.log n=0 fails=0
  Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$s/display" >/dev/null 2>&1 &
  for _ in $(seq 100); do [ -s "$s/display" ] && break; sleep 0.1; done
  [ -s "$s/display" ] || { echo "orca: Xvfb did not start" >&2; return 99; }
  export DISPLAY=":$(cat "$s/display")"
  eval "$(dbus-launch --sh-syntax)"
  openbox --sm-disable >/dev/null 2>&1 &
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -L "$s/spd" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xdotool get_desktop >/dev/null 2>&1 && [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
  done
  # Orca as its launcher starts it, less the rule of one Orca for each user (another run may be on).
  LANGUAGE=en /usr/bin/python3 -c '
import runpy, sys
g = runpy.run_path("/usr/bin/orca", run_name="quorlyn_orca")["main"].__globals__
g["otherOrcas"] = lambda: []
g["setProcessName"] = lambda name: None
sys.exit(g["main"]())' >"$s/orca.log" 2>&1 &
  for _ in $(seq 300); do [ -s "$log" ] && break; sleep 0.1; done
  [ -s "$log" ] || { echo "orca: Orca did not speak: $(tail -n 3 "$s/orca.log")" >&2; return 99; }
  n=$(wc -l <"$log")

  cd "$s/lists"
  # In English, whatever the machine's language: the checks listen for English words.
  LANGUAGE=en LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
    "$build/quorlyn" >"$s/quorlyn.log" 2>&1 &
  local app=$!

  # Sends keys (xdotool names, "a,b" pressed one right after the other; type:TEXT types TEXT).
  keys() {
    local t
    for t in "$@"; do
      case $t in
        type:*) xdotool type --delay 50 -- "${t#type:}" ;;
        *) xdotool key --delay 60 ${t//,/ } ;;
      esac
      sleep 0.4
    done
  }
  tabs() { local k=$1 i; shift; for ((i = 0; i < $1; i++)); do keys "$k"; done; }
  # Waits up to S seconds (8) for a line that Orca said since the last check and that matches
  # the regex; the lines up to it are taken. A miss is a failure, told with what Orca said instead.
  heard() {
    local what=$1 re=$2 secs=${3:-8} i m hit
    for ((i = 0; i < secs * 10; i++)); do
      m=$(wc -l <"$log")
      hit=$(sed -n "$((n + 1)),${m}p" "$log" | grep -n -E -m 1 -- "$re" | cut -d: -f1 || true)
      if [ -n "$hit" ]; then
        echo "ok: $what: $(sed -n "$((n + hit))p" "$log")"
        n=$((n + hit))
        return 0
      fi
      sleep 0.1
    done
    echo "FAIL: $what: Orca did not say /$re/; it said:" >&2
    sed -n "$((n + 1)),\$p" "$log" | sed 's/^/  | /' >&2
    n=$(wc -l <"$log")
    fails=$((fails + 1))
    return 1
  }
  check() { heard "$@" || true; }
  # Fails when Orca says a line that matches the regex within S seconds (3) after the last check.
  unheard() {
    local what=$1 re=$2 secs=${3:-3} m said
    sleep "$secs"
    m=$(wc -l <"$log")
    said=$(sed -n "$((n + 1)),${m}p" "$log" | grep -E -m 1 -- "$re" || true)
    if [ -n "$said" ]; then
      echo "FAIL: $what: Orca said /$re/: $said" >&2
      fails=$((fails + 1))
    else
      echo "ok: $what"
    fi
    n=$m
  }
  # Lets Orca finish what it says: until no new line came for a second (10 s at most).
  settle() {
    local last=-1 m quiet=0
    for _ in $(seq 100); do
      m=$(wc -l <"$log")
      if [ "$m" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
      last=$m
      [ $quiet -ge 10 ] && break
      sleep 0.1
    done
    n=$(wc -l <"$log")
  }

  heard "the main window" "^Quorlyn 2.1 frame" 30 || return 99
  heard "the first box" "^List Name text" 10 || return 99
  settle
  # A saved list with two names, Ann with an alias; Ann stays chosen.
  keys ctrl+n ctrl+s Tab type:Ann F2 type:Bob F2 Down Tab type:annie F6
  settle

  # The Name box's items, heard one by one as the arrows go through its open list.
  keys shift+Tab
  check "the Name box" "^Name editable combo box"
  keys alt+Down
  check "the Name box's list as it opens" "^List with 2 items"
  keys Down
  check "an item of the Name box" "^Bob\.?$"
  keys Escape
  settle

  # The two Add buttons told apart: from the Alias' box, Tab goes by the nine fields to the six
  # buttons, the fourth of which is the Add of the aliases; with a new name typed in the Name box
  # the alias buttons are off, and the first button Tab comes to is the Add of the names.
  keys End shift+Home BackSpace Down Tab type:zed # Down on an empty box chooses Ann
  tabs Tab 13
  check "the Add of the Alias' box" "^Add the alias in the Alias' box to the chosen name"
  tabs shift+Tab 14
  check "back in the Name box" "^Name editable combo box"
  keys End type:Cyd
  tabs Tab 11
  check "the Add of the Name box" "^Add the name in the Name box to the list"
  tabs shift+Tab 11
  check "back in the Name box again" "^Name editable combo box"
  keys End shift+Home BackSpace Down
  settle

  # Search: the hits are read as they are found, and by flat review.
  keys alt+t s
  check "the Search window" "^Search dialog"
  settle
  keys type:annie Return
  check "the Search results, unasked" "^notification Name=Ann +Alias=annie"
  settle
  keys KP_Add,KP_Add
  check "the Search results by flat review" "^Name=Ann +Alias=annie"
  unheard "the Search window's line in the review" "^frame$"
  keys KP_Subtract Escape
  settle

  # Help: a topic chosen is read at once; flat review goes by its lines and words.
  keys F1
  check "the Help window" "^Help frame"
  settle
  keys space
  check "the help topic, unasked" "^notification LIST FILE USAGE"
  settle
  keys KP_Up KP_Page_Up
  check "a line of the help topic by flat review" "^Creating a New File"
  keys KP_Right
  check "the next word by flat review" "^a ?$"
  keys KP_Subtract alt+F4
  settle

  # Print: the window opens on its first box; the preview once it is ticked, by flat review.
  keys ctrl+p
  check "the Print window" "^Alias' check box"
  keys space
  settle
  keys KP_Add,KP_Add
  check "the preview's first line by flat review" "^List Name = .*List\.lst"
  check "the preview's name by flat review" "^Ann( |$)"
  check "the preview's alias by flat review" "annie,"
  keys KP_Subtract alt+F4
  settle

  window_checks
  outcome_checks

  # A Save that fails (a folder stands where the list was) is told without a key, and again
  # each time it fails.
  rm -f List.lst && mkdir List.lst
  keys ctrl+s
  check "the failed Save, unasked" "^notification Could not save .*List\.lst"
  keys ctrl+s
  check "the same failed Save, told again" "^notification Could not save .*List\.lst"

  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  german_checks
  return "$fails"
}

# What each window is and what its boxes hold, in English. Starts and ends with the focus in the
# main window's Name box, which holds Ann.
window_checks() {
  # An empty Name box is heard as a box, not as if it held its caption.
  keys End shift+Home BackSpace Tab
  settle
  keys shift+Tab
  check "the empty Name box" "^Name editable combo box"
  unheard "the empty Name box's caption heard again as its text" "^Name\.?$"
  keys Down
  settle

  # List Info's figures and About's name and version are spoken as the windows open.
  keys alt+t l
  check "List Info's figures in full words" \
    "List name: List\.lst Number of names: 2 Number of aliases: 1"
  keys Return
  settle
  keys alt+h a
  check "About's name, version and licence" "dialog Quorlyn Version [0-9.]+ Free software under"
  keys Return
  settle

  # Each window is what it is; Notes' text is spoken as it opens.
  keys alt+h n
  check "the Notes dialog and its first line" \
    "^Notes.* dialog Version [0-9.]+ -- Info - Making the field names too long"
  check "the Notes' last line" "All list files now always save as \.lst files"
  keys alt+F4
  settle
  keys F1
  check "the Help window" "^Help frame"
  keys alt+F4
  settle
  keys ctrl+p
  check "the Print window" "^Print frame"
  keys alt+F4
  settle
  surface_checks
  keys alt+e r
  check "the Rename Name dialog" "^Rename Name dialog"
  keys alt+F4
  settle

  # Open and Save As name the drive list and tell the current folder.
  keys ctrl+o
  check "the Open dialog" "^Open dialog"
  settle
  tabs Tab 3
  check "Open's drive list" "^Drive combo box"
  keys Tab
  check "Open's current folder" "^Current folder: /"
  keys Escape
  settle
  keys ctrl+a
  check "the Save As dialog" "^Save As dialog"
  settle
  tabs Tab 3
  check "Save As' drive list" "^Drive combo box"
  keys Tab
  check "Save As' current folder" "^Current folder: /"
  keys Escape
  settle

  # Layout's widths and Colors' boxes in full words.
  keys alt+o l
  check "Layout's first width" "^Field 1, label width text"
  keys Tab
  check "Layout's second width" "^Field 1, text box width text"
  keys Escape
  settle
  keys alt+o c
  check "Colors' first box" "^Label background color text"
  keys Tab
  check "Colors' second box" "^Label text color text"
  keys Escape
  settle
}

# The drawn texts take the focus and are gone through with the arrows, by line, word and
# character; a red line tells its color; every search result is reached, also below the
# window's bottom. Starts and ends in the Name box.
surface_checks() {
  keys F1
  settle
  keys space
  settle
  keys shift+Tab
  check "the help topic takes the focus" "^Help topic read only text"
  check "the help topic's first line" "^LIST FILE USAGE"
  keys Down Down
  check "the help topic's next line by the arrows" "^Creating a New File"
  keys ctrl+Right ctrl+Right
  check "the next word by the arrows" "^a ?$"
  keys Right
  check "the next character by the arrows" "^N$"
  keys Down Down Down
  check "the red line by the arrows" "The file won't technically exist"
  keys Insert+f
  check "the red line's color" "foreground color: red"
  keys Up Insert+f
  check "the line above's color" "foreground color: black"
  keys alt+F4
  settle

  # The preview: Tab goes from the boxes by Print and Cancel to it, Shift+Tab from the first box.
  keys ctrl+p
  settle
  keys shift+Tab
  check "the preview takes the focus" "^Preview read only text"
  keys alt+F4
  settle

  # Twenty names found, more than the window shows: the last is reached by the arrows.
  local i
  keys End shift+Home BackSpace
  for i in $(seq 20); do keys type:zz F2; done
  keys type:yy F2
  settle
  keys alt+t s
  check "the Search window for twenty hits" "^Search dialog"
  settle
  keys type:zz Return
  settle
  keys shift+Tab
  check "the search results take the focus" "^Search results read only text"
  check "the search results' count" "^20 matches"
  keys ctrl+End Up
  check "the last search result by the arrows" "^Name=zz"
  keys Up
  check "the one above it" "^Name=zz"
  say_all_count "every search result in a say all" "Name=zz" 20
  keys Escape
  settle
  keys Down # Ann chosen again
  settle
}

# Says all from the top of the focused text and counts the lines Orca says that match the regex
# (at least N).
say_all_count() {
  local what=$1 re=$2 want=$3 got from
  keys ctrl+Home
  settle
  from=$n
  keys KP_Add
  sleep 8
  settle
  got=$(sed -n "$((from + 1)),\$p" "$log" | grep -c -E -- "$re" || true)
  if [ "$got" -ge "$want" ]; then
    echo "ok: $what: $got"
  else
    echo "FAIL: $what: $got lines, not $want" >&2
    fails=$((fails + 1))
  fi
}

# What each command came to, told every time it runs: a success briefly, a search with its count,
# typing thrown away named; no name spoken that nobody chose while a box is filled again; a held
# Ctrl+Z never takes a step of the list. Starts and ends with the focus in the Name box on Ann.
outcome_checks() {
  keys End shift+Home BackSpace type:Cyd F2
  check "Add Name, told" "^notification Name added"
  keys type:Dee F2
  check "the next Add Name, told again" "^notification Name added"
  keys ctrl+s
  check "Save, told" "^notification Saved"
  keys ctrl+s
  check "the next Save, told again" "^notification Saved"
  settle

  # Bob, the second name, deleted: the box is empty, and the first name is never said.
  keys Down Down
  check "Bob chosen" "^Bob\.?$"
  keys F3
  check "Delete Name, told" "^notification Name deleted"
  unheard "no false name after Delete Name" "^Ann"
  keys ctrl+z
  check "Undo, told with its step" "^notification Undone: Delete Name"
  keys ctrl+y
  check "Redo, told with its step" "^notification Redone: Delete Name"
  unheard "no false name after Redo" "^Ann"

  # Every search is told with its count, also when it finds nothing, again and again.
  keys alt+t s
  check "the Search window again" "^Search dialog"
  settle
  keys type:zzz Return
  check "a search that finds nothing" "^notification No matches"
  keys type:zzz Return
  check "the same search, told again" "^notification No matches"
  keys type:annie Return
  check "a search with one hit" "^notification 1 match"
  keys Escape
  settle

  # Typing in Ann's fields, then another name chosen: what was thrown away is named.
  keys Down Tab Tab type:42 shift+Tab shift+Tab Down
  check "typing thrown away by a choice" "^notification Typed fields of Ann were not saved"
  keys Up
  settle

  # Held Ctrl+Z in a field: the field's typing goes, and no step of the list with it.
  keys Tab Tab type:xy
  settle
  xdotool keydown ctrl+z
  sleep 1.5
  xdotool keyup ctrl+z
  unheard "no list step while Ctrl+Z is held" "^notification Undone"
  keys shift+Tab shift+Tab
  settle
}

# The same in German, from a program of its own in a folder of its own, on a new list.
german_checks() {
  mkdir -p "$s/lists/de"
  cd "$s/lists/de"
  LANGUAGE=de LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
    "$build/quorlyn" >"$s/quorlyn-de.log" 2>&1 &
  heard "the German main window" "^Quorlyn 2.1 frame" 30 || return 0
  settle
  keys ctrl+n ctrl+s
  settle
  keys alt+x l
  check "List Info's figures in German" \
    "Name der Liste: List\.lst Anzahl der Namen: 0 Anzahl der Aliasse: 0"
  keys Return
  settle
  keys alt+o l
  check "Layout's first width in German" "^Feld 1, Breite des Feldnamens text"
  keys Escape
  settle
  keys alt+o f
  check "Colors' first box in German" "^Hintergrundfarbe der Feldnamen text"
  keys Escape
  settle
  keys ctrl+o
  settle
  tabs Tab 3
  check "Open's drive list in German" "^Laufwerk combo box"
  keys Tab
  check "Open's current folder in German" "^Aktueller Ordner: /"
  keys Escape
  settle
}

# One run from the start: its own X server, D-Bus session, speech server, Orca and program.
run_once() {
  local s rc sub dog
  s=$(mktemp -d /tmp/quorlyn-orca.XXXXXX)
  settings "$s"
  (
    export QUORLYN_ORCA_RUN=$s HOME=$s/home XDG_RUNTIME_DIR=$s/run GSETTINGS_BACKEND=memory
    export XDG_CONFIG_HOME=$s/home/.config XDG_DATA_HOME=$s/home/.local/share XDG_CACHE_HOME=$s/home/.cache
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY NO_AT_BRIDGE
    checks "$s"
  ) &
  sub=$!
  # A run that hangs is stopped: a passing run takes about three minutes, a failing one (each
  # check waiting its 8 s) seven.
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep 600 >/dev/null 2>&1 &
    nap=$!
    if wait "$nap"; then
      echo "orca: the run took too long" >&2
      kill -TERM "$sub" 2>/dev/null
    fi
  ) &
  dog=$!
  wait "$sub" && rc=0 || rc=$?
  kill "$dog" 2>/dev/null || true
  wait "$dog" 2>/dev/null || true
  if [ -n "${QUORLYN_ORCA_LOG:-}" ]; then cp "$s/spoken.log" "$QUORLYN_ORCA_LOG"; fi
  stop_run "$s"
  return "$rc"
}

for attempt in 1 2; do
  run_once && rc=0 || rc=$?
  [ $rc = 0 ] && { echo "orca: passed"; exit 0; }
  [ $attempt = 1 ] && echo "orca: attempt $attempt failed (status $rc), once more from the start" >&2
done
echo "orca: failed" >&2
exit 1
