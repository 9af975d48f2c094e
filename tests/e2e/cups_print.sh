#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real print system: a CUPS server of its own, in a temporary directory and
# reachable only through a private socket, with a PDF printer as its default. The UI test
# SystemPrinter.PrintGoesToTheDefaultPrinter presses Print in the Print window with every box
# checked, for a full list (100 names of 100 aliases each, long field values); the job's PDF
# must then hold the listing whole: SystemPrinter.ThePrintedPdfHoldsTheWholeList reads its
# text back and finds every name, every value and every alias in it, a line continued on
# paper read as one. Then the printer refuses jobs (cupsreject), then it is
# stopped (cupsdisable): SystemPrinter.APrintTheSpoolerRefusesIsOnTheStatusLine presses Print
# again and finds why on the status line, and no job may reach the queue. No temporary PDF
# may be left behind in any case. Skips (exit 0, with a message) when CUPS or the PDF printer
# driver is not installed. Usage: tests/e2e/cups_print.sh [BUILD_DIR]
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
pdf=
out=
made_out=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  [ -n "$pdf" ] && rm -f "$pdf"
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

queue=QuorlynPDF
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd"
# Pages go to PostScript on their way to the PDF printer; the cairo renderer keeps the text
# of the fonts, so the PDF that comes out can be read back.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$queue"
echo "cups_print: cupsd $pid on $sock, default printer: $(lpstat -d)"

# Where the PDF printer puts a job of this user: its Out directory, ${HOME}/PDF unless set.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$user}
[ -d "$out" ] || made_out=1

list="QuorlynE2E_$$"
# The program's temporary PDF files go here, so that a file left behind shows.
run_ui_test() { # TEST [REFUSAL]
  HOME="$tmp/home" TMPDIR="$tmp/print-tmp" QT_QPA_PLATFORM=offscreen QUORLYN_E2E_LIST="$list" \
    QUORLYN_E2E_REFUSAL="${2:-}" QUORLYN_E2E_PDF="${pdf:-}" timeout 120 "$build/test_ui" \
    --gtest_filter="SystemPrinter.$1" \
    | tee "$tmp/test.log"
  grep -q '^\[  PASSED  \] 1 test' "$tmp/test.log" || { echo "cups_print: $1 did not pass" >&2; exit 1; }
  left=$(find "$tmp/print-tmp" -name 'quorlyn-print-*')
  [ -z "$left" ] || { echo "cups_print: $1 left its temporary PDF behind: $left" >&2; exit 1; }
}
stamp="$tmp/stamp"
touch "$stamp"
run_ui_test PrintGoesToTheDefaultPrinter

# The job goes through the filters and the PDF printer's backend; wait until it is done.
job=$(lpstat -W all -o "$queue" | awk 'NR == 1 { sub(/.*-/, "", $1); print $1 }')
[ -n "$job" ] || { echo "cups_print: the server got no job" >&2; exit 1; }
for _ in $(seq 600); do
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.1
done
# The PDF printer names its file after the job's title and number.
pdf=$(find "$out" -maxdepth 1 -name "*job_$job.pdf" -newer "$stamp" 2>/dev/null | head -1)
[ -n "$pdf" ] || pdf=$(find "$out" -maxdepth 1 -name "*.pdf" -newer "$stamp" 2>/dev/null | head -1)
if [ -z "$pdf" ]; then
  echo "cups_print: no PDF of the job in $out" >&2
  lpstat -W all -o >&2 || true
  tail -30 "$tmp/log/error_log" >&2 || true
  exit 1
fi
echo "cups_print: the job's PDF is $pdf"
text=$(pdftotext -layout "$pdf" -)
fail=0
for want in "List Name = " "$list.lst" "Name" "Nickname" "Chat Type" "Ann Example" "annie" \
            "ann_on_paper," "Bob Example"; do
  grep -qF -- "$want" <<<"$text" || { echo "cups_print: \"$want\" is not in the printed PDF" >&2; fail=1; }
done
if [ "$fail" -ne 0 ]; then echo "$text" >&2; exit 1; fi
run_ui_test ThePrintedPdfHoldsTheWholeList
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
echo "cups_print: the full list is whole on paper, $pages pages"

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
