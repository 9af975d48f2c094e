#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots from the program itself, on a private X server with a window
# manager: docs/main-window.png, docs/print-preview.png and docs/help.png.
#   docs/screenshots.sh [BUILD_DIR]      (needs xvfb, openbox, xdotool, imagemagick and xshot)
#   docs/screenshots.sh --list-only [BUILD_DIR]   builds and runs the list writer alone (CI)
# A small list of made-up people is written with the program's own list writer first.
set -euo pipefail
cd "$(dirname "$0")/.."
list_only=0
if [ "${1:-}" = --list-only ]; then list_only=1; shift; fi
build=$(realpath "${1:-build}")
xshot=${XSHOT:-$(command -v xshot || echo /work/shared/tools/xshot)}
work=$(mktemp -d)
# The lists live at a path that reads well in the Print window's List Name line.
lists=${TMPDIR:-/tmp}/quorlyn-screenshots/Lists
trap 'rm -rf "$work" "${lists%/Lists}"' EXIT

cat > "$work/sample.cpp" <<'CPP'
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include <cstdio>
using namespace quorlyn;
int main(int, char** argv) {
    const std::string dir = argv[1];
    ListData list;
    const float labels = 854.379f;
    const float boxes[9] = {3012.811f, 614.553f, 614.553f, 1214.118f, 3012.811f,
                            3012.811f, 3012.811f, 3012.811f, 3012.811f};
    for (int i = 1; i <= 9; ++i) {
        list.layout(i).fieldName = kDefaultCaptions[i - 1];
        list.layout(i).labelWidth = StoredValue::single(labels);
        list.layout(i).textboxWidth = StoredValue::single(boxes[i - 1]);
    }
    list.colors.LabelBackColor = StoredValue::whole(0x00F5E6D2);
    list.colors.LabelTextColor = StoredValue::whole(0x00502800);
    list.colors.BackColor = StoredValue::whole(0x00FFFFFF);
    list.colors.TextboxBackColor = StoredValue::whole(0x00FFFFFF);
    list.colors.TextboxTextColor = StoredValue::whole(0x00000000);
    struct Person { const char* name; const char* aliases[3]; const char* fields[9]; };
    const Person people[] = {
        {"Alex Moreno", {"alexm", "sk8rboi_22", "Lexx"},
         {"Al", "24", "5'11\"", "555-0142", "alex@example.org", "Lisbon", "Met in the jazz room", "", "IRC"}},
        {"Dana Whitfield", {"dwhit", "bluemoon", ""},
         {"Dee", "31", "5'6\"", "555-0177", "dana@example.net", "Leeds", "Plays chess on Sundays", "", "Messenger"}},
        {"Priya Nair", {"pn_codes", "stardust", "night_owl"},
         {"", "28", "", "555-0108", "priya@example.com", "Pune", "", "Two cats", "IRC"}},
        {"Sam Okafor", {"samo", "", ""},
         {"Sammy", "19", "6'1\"", "", "sam@example.org", "Lagos", "Guitar", "", "Chat room"}},
    };
    int n = 1;
    for (const Person& p : people) {
        NameSlot& s = list.slot(n++);
        s.name = p.name;
        for (int j = 0; j < 3; ++j) s.setAlias(j + 1, p.aliases[j]);
        for (int k = 0; k < 9; ++k) s.setField(k + 1, p.fields[k]);
    }
    const FileContext ctx(dir);
    const WriteResult r = saveList(ctx, dir + "/Friends.lst", list);
    if (!r.ok) { std::fprintf(stderr, "%s: not written\n", r.path.c_str()); return 1; }
    // dir.dat holds the directory as the Open dialog stores it, with its separator.
    return writeWorkingDirectory(ctx, withSeparator(dir)).ok ? 0 : 1;
}
CPP
g++ -std=c++20 -Isrc "$work/sample.cpp" "$build/libquorlyn_app.a" "$build/libquorlyn_core.a" -o "$work/sample"
rm -rf "$lists" && mkdir -p "$lists"
"$work/sample" "$lists"
if [ "$list_only" = 1 ]; then
  echo "the sample list for the screenshots: $(wc -c <"$lists/Friends.lst") bytes"
  exit 0
fi

# Each shot runs in the list's folder, so dir.dat there names it; the list is opened by
# typing its name into the list name box.
docs=$PWD/docs
cd "$lists"
shoot() { # OUT KEYS [front]
  "$xshot" "$work/shot.png" --title "Quorlyn 2.1" --keys "$2" -- "$build/quorlyn" >/dev/null
  # Only the program's windows: the bare screen around them is cut away.
  convert "$work/shot.png" -trim +repage "$work/trimmed.png"
  if [ "${3:-}" = front ]; then
    # Only the window in front, the widest one: the rows whose left edge is not bare screen.
    read -r top bottom < <(convert "$work/trimmed.png" -crop 1x100000+0+0 txt:- |
      awk -F'[,:]' '/^[0-9]/ && !/#000000/ { if (t == "") t = $2; b = $2 } END { print t, b }')
    convert "$work/trimmed.png" -crop "x$((bottom - top + 1))+0+$top" +repage "$docs/$1"
  else
    cp "$work/trimmed.png" "$docs/$1"
  fi
  echo "docs/$1"
}
# The main window with Friends.lst opened (Ctrl+O, its name, Enter), its first name and that
# name's first alias chosen from their boxes; then the Print window of the same list with
# Alias', Nickname, Age, Phone # and Location checked.
open_keys="ctrl+o F r i e n d s period l s t Return Tab alt+Down Return Tab alt+Down Return"
shoot main-window.png "${MAIN_KEYS:-$open_keys}"
shoot print-preview.png "${PRINT_KEYS:-$open_keys ctrl+p Tab Tab space Tab space Tab space Tab Tab space Tab Tab space}" front
# Help (F1) with its first topic.
shoot help.png "F1 space" front
