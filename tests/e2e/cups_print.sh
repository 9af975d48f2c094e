#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real print system: a CUPS server of its own, in a temporary directory and
# reachable only through a private socket, with PDF printers. One after the other, printers
# whose default paper is A4 (printable to the edges), Letter, Legal, A5 and 200 x 300 mm (these
# four with margins a real printer has) are the default printer, and on each the UI test
# SystemPrinter.PrintGoesToTheDefaultPrinter presses Print in the Print window with every box
# checked, for a full list (100 names of 100 aliases each, long names and field values); the
# job's PDF must then hold the listing whole: SystemPrinter.ThePrintedPdfHoldsTheWholeList
# reads its text back and finds every name, every value and every alias in it in order (a line
# continued on paper read as one, the page feet and names marked as continued left out), every
# page numbered right, of the printer's paper, nothing past its printable area, the listing
# where it was laid out. Then the printer refuses jobs (cupsreject), then it is stopped
# (cupsdisable): SystemPrinter.APrintTheSpoolerRefusesIsOnTheStatusLine presses Print again and
# finds why on the status line, and no job may reach the queue. No temporary PDF may be left
# behind in any case. Skips (exit 0, with a message) when CUPS or the PDF printer driver is not
# installed. Usage: tests/e2e/cups_print.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")

skip() { echo "SKIP cups_print: $*"; exit 0; }
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (Debian: cups)"
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] || skip "the PDF printer is not installed (Debian: printer-driver-cups-pdf)"
for tool in lpadmin lpstat cupsaccept cupsreject cupsenable cupsdisable pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: cups-client, poppler-utils)"
done
[ "$(id -u)" -eq 0 ] || skip "the PDF printer's backend runs only for a server started as root"
[ -x "$build/test_ui" ] || { echo "cups_print: $build/test_ui is not built" >&2; exit 1; }

tmp=$(mktemp -d /tmp/quorlyn-cups.XXXXXX)
chmod 755 "$tmp"
pid=
pdfs=()
out=
made_out=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  for made in "${pdfs[@]}"; do rm -f "$made"; done
  [ -n "$made_out" ] && rmdir "$out" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp"/{etc/ppd,spool,tmp,cache,state,log,home,print-tmp}
# The filters run as the server's unprivileged user; they need its temporary directory.
if getent group lp >/dev/null; then
  chgrp lp "$tmp/spool" "$tmp/tmp" && chmod 0710 "$tmp/spool" && chmod 1770 "$tmp/tmp"
else
  chmod 1777 "$tmp/tmp"
fi
sock="$tmp/cups.sock"
cat >"$tmp/etc/cups-files.conf" <<CONF
ServerRoot $tmp/etc
RequestRoot $tmp/spool
TempDir $tmp/tmp
CacheDir $tmp/cache
StateDir $tmp/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
Printcap $tmp/printcap
FileDevice No
SystemGroup root
CONF
cat >"$tmp/etc/cupsd.conf" <<CONF
Listen $sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel info
MaxLogSize 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

"$cupsd" -f -c "$tmp/etc/cupsd.conf" -s "$tmp/etc/cups-files.conf" &
pid=$!
export CUPS_SERVER="$sock"
unset PRINTER LPDEST
for _ in $(seq 100); do [ -S "$sock" ] && lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null 2>&1 || { cat "$tmp/log/error_log" >&2 || true; echo "cups_print: cupsd did not start" >&2; exit 1; }

# The PDF printer's own description prints to the paper's edges; a copy of it has margins
# as a real printer has them, some wider than the program's own and some narrower: 54 points
# at the left, 72 at the bottom, 20 at the right and 24 at the top.
margins="$tmp/margins.ppd"
awk '
/^\*ImageableArea / {
  match($0, /"[^"]*"/); split(substr($0, RSTART + 1, RLENGTH - 2), v, " ")
  sub(/"[^"]*"/, sprintf("\"%d %d %d %d\"", v[1] + 54, v[2] + 72, v[3] - 20, v[4] - 24))
}
/^\*HWMargins:/ { $0 = "*HWMargins: 54 72 20 24" }
{ print }' "$ppd" >"$margins"

# Where the PDF printer puts a job of this user: its Out directory, ${HOME}/PDF unless set.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$user}
[ -d "$out" ] || made_out=1

list="QuorlynE2E_$$"
pdfs=()
# The program's temporary PDF files go here, so that a file left behind shows.
run_ui_test() { # TEST [REFUSAL]
  HOME="$tmp/home" TMPDIR="$tmp/print-tmp" QT_QPA_PLATFORM=offscreen QUORLYN_E2E_LIST="$list" \
    QUORLYN_E2E_REFUSAL="${2:-}" QUORLYN_E2E_PDF="${pdf:-}" QUORLYN_E2E_PAPER="${paper:-}" \
    timeout 120 "$build/test_ui" --gtest_filter="SystemPrinter.$1" \
    | tee "$tmp/test.log"
  grep -q '^\[  PASSED  \] 1 test' "$tmp/test.log" || { echo "cups_print: $1 did not pass" >&2; exit 1; }
  left=$(find "$tmp/print-tmp" -name 'quorlyn-print-*')
  [ -z "$left" ] || { echo "cups_print: $1 left its temporary PDF behind: $left" >&2; exit 1; }
}

# One queue after the other is the default printer, each with its own default paper; the full
# list printed on each must come out on that paper whole, within the printable area, numbered.
# QUEUE PPD PAGESIZE WIDTH HEIGHT LEFT TOP RIGHT BOTTOM (points; the printable area's edges
# from the paper's top-left corner)
print_on() {
  local queue=$1 description=$2 size=$3
  paper="$4 $5 $6 $7 $8 $9"
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$description" -o PageSize="$size"
  # Pages go to PostScript on their way to the PDF printer; the cairo renderer keeps the text
  # of the fonts, so the PDF that comes out can be read back.
  lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
  lpadmin -d "$queue"
  echo "cups_print: $(lpstat -d), paper $size"
  local stamp="$tmp/stamp"
  touch "$stamp"
  pdf=
  run_ui_test PrintGoesToTheDefaultPrinter

  # The job goes through the filters and the PDF printer's backend; wait until it is done.
  local job
  job=$(lpstat -W all -o "$queue" | awk 'NR == 1 { sub(/.*-/, "", $1); print $1 }')
  [ -n "$job" ] || { echo "cups_print: the server got no job" >&2; exit 1; }
  for _ in $(seq 600); do
    [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
    sleep 0.1
  done
  # The PDF printer names its file after the job's title and number.
  pdf=$(find "$out" -maxdepth 1 -name "*job_$job.pdf" -newer "$stamp" 2>/dev/null | head -1)
  if [ -z "$pdf" ]; then
    echo "cups_print: no PDF of job $job in $out" >&2
    lpstat -W all -o >&2 || true
    tail -30 "$tmp/log/error_log" >&2 || true
    exit 1
  fi
  pdfs+=("$pdf")
  echo "cups_print: the job's PDF is $pdf ($(pdfinfo "$pdf" | sed -n 's/^Page size: *//p'))"
  local text want fail=0
  text=$(pdftotext -layout "$pdf" -)
  # A first look; the UI test reads it all. (The header's path is continued on narrow paper.)
  for want in "List Name =" "Nickname" "Chat Type" "Ann Example" "annie" "ann_on_paper," \
              "Bob Example" "$list" "Page 1 of " "(continued)"; do
    grep -qF -- "$want" <<<"$text" || { echo "cups_print: \"$want\" is not in the printed PDF" >&2; fail=1; }
  done
  if [ "$fail" -ne 0 ]; then echo "$text" >&2; exit 1; fi
  run_ui_test ThePrintedPdfHoldsTheWholeList
  echo "cups_print: the full list is whole on $size paper, $(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }') pages"
}
# A4 printable to the edges (the program keeps its half inch), the others with the margins.
print_on QuorlynA4 "$ppd" A4 595 842 0 0 595 842
print_on QuorlynLetter "$margins" Letter 612 792 54 24 592 720
print_on QuorlynLegal "$margins" Legal 612 1008 54 24 592 936
print_on QuorlynA5 "$margins" A5 421 595 54 24 401 523
# 200 x 300 mm
print_on QuorlynCustom "$margins" Custom.200x300mm 566.93 850.39 54 24 546.93 778.39
queue=QuorlynCustom

# A printer that refuses jobs, then one that is stopped: the status line says so, and the
# queue gets nothing (a stopped printer would keep a job unseen and print it later).
jobs_before=$(lpstat -W all -o "$queue" | wc -l)
refused() { # WORDS-ON-THE-STATUS-LINE
  run_ui_test APrintTheSpoolerRefusesIsOnTheStatusLine "$1"
  grep -F "status line: Could not print: " "$tmp/test.log" | grep -qF -- "$1" ||
    { echo "cups_print: the status line does not say \"$1\"" >&2; exit 1; }
  [ "$(lpstat -W all -o "$queue" | wc -l)" -eq "$jobs_before" ] ||
    { echo "cups_print: a refused print reached the queue" >&2; lpstat -W all -o >&2; exit 1; }
}
cupsreject -r "kept back by the test" "$queue"
refused "not accepting jobs"
cupsaccept "$queue"
cupsdisable -r "paused by the test" "$queue"
refused "is stopped"
cupsenable "$queue"
echo "cups_print: passed"
