#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Quorlyn from the accessibility bus as a screen reader does, while driving it by keys.

Checks that the main window's boxes are named by their captions after New and after Open of a
list with captions of its own, that the Search results and the Print preview read as drawn and
their changes are announced, and that the status line tells a failed Save as it happens.
Run by accessibility.sh, which provides the bus, the display and the running program; the
argument is the folder the program keeps its lists in. With QUORLYN_A11Y_LANGUAGE (such as
"de") the program runs in that language: the boxes, windows and keys are then the ones its
translation gives, while the list's own captions stay as the list has them.
"""
import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

LISTS = sys.argv[1]
DEFAULT_CAPTIONS = ["Nickname", "Age", "Height", "Phone #", "Email", "Location", "Comments",
                    "Other", "Chat Type"]
OWN_CAPTIONS = ["Handle", "Q&A"] + DEFAULT_CAPTIONS[2:]

LANGUAGE = os.environ.get("QUORLYN_A11Y_LANGUAGE", "")


def read_translation(language):
    """The program's texts in LANGUAGE, (context, source) to translation, from its .ts file."""
    if not language:
        return {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations",
                        "quorlyn_%s.ts" % language)
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                texts[(name, message.findtext("source"))] = translation.text
    return texts


TRANSLATION = read_translation(LANGUAGE)


def tr(context, source):
    """A text of the program as it shows in the language it runs in."""
    return TRANSLATION.get((context, source), source)


def key_of(context, caption):
    """The access key of a translated caption, as xdotool names it."""
    text = tr(context, caption)
    return text[text.index("&") + 1].lower()


MAIN = "quorlyn::ui::frmMain"
TITLE = tr(MAIN, "Quorlyn 2.1")

failures = []
heard = []  # (event type, role, name) of what the program announced


def fail(message):
    failures.append(message)
    print("FAIL " + message, file=sys.stderr)
    dump()
    shots = os.environ.get("QUORLYN_A11Y_SHOTS")  # a folder for a picture of each failure
    if shots and shutil.which("import"):
        subprocess.run(["import", "-window", "root",
                        os.path.join(shots, "failure%d.png" % len(failures))], timeout=10)


def dump():
    """Prints the program's showing windows as the bus has them, for a failure's report."""
    try:
        a = program()
        for i in range(a.childCount if a else 0):
            w = a.getChildAtIndex(i)
            if w is None or not w.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for acc in walk(w):
                if acc.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM):
                    continue
                focused = "*" if acc.getState().contains(pyatspi.STATE_FOCUSED) else ""
                print("  %s%s|%s|%r" % (focused, acc.getRoleName(), acc.name, text_of(acc)),
                      file=sys.stderr)
    except Exception as e:
        print("  (the tree could not be read: %s)" % e, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=10)
    time.sleep(0.3)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=10)
    time.sleep(0.2)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "Quorlyn":
            return a
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window(title):
    a = program()
    if a is None:
        return None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return None


def until(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; returns it, or fails after timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        pump()
        try:
            last = probe()
        except Exception as e:  # an object may go away while it is read
            last = e
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.2)
    fail("%s (last seen: %r)" % (what, last))
    return None


def box_names():
    """The names of the main window's text boxes in window order, menus left out."""
    main = window(TITLE)
    if main is None:
        return None
    names = []
    for acc in walk(main):
        role = acc.getRole()
        if role == pyatspi.ROLE_MENU_BAR:
            break
        # The typing of the Name and Alias' boxes goes to a text inside, which the box names.
        if role == pyatspi.ROLE_TEXT and acc.parent.getRole() != pyatspi.ROLE_COMBO_BOX:
            names.append(acc.name)
    return names


def expect_box_names(when, captions):
    want = [tr(MAIN, "List Name")] + captions
    got = until("the main window's boxes are named after " + when,
                lambda: box_names() == want and want)
    if got:
        print("ok: box names after %s: %s" % (when, ", ".join(want)))
    else:
        print("  wanted %r, got %r" % (want, box_names()), file=sys.stderr)
    # The Name and Alias' boxes carry their captions; the texts inside do not carry them again
    # (an empty box would sound as if it held its caption).
    main = window(TITLE)
    combos = [a.name for a in walk(main) if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    if combos != [tr(MAIN, "Name"), tr(MAIN, "Alias'")]:
        fail("the combo boxes are named %r after %s" % (combos, when))
    inner = [a.name for a in walk(main)
             if a.getRole() == pyatspi.ROLE_TEXT and a.parent.getRole() == pyatspi.ROLE_COMBO_BOX]
    if inner != ["", ""]:
        fail("the texts in the combo boxes are named %r after %s" % (inner, when))


def focus(title, name, roles=(pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX,
                              pyatspi.ROLE_CHECK_BOX)):
    """Gives the control of that name in the window the focus through the bus, as a screen
    reader's user moving to it would, and waits until the program says it has it."""
    def focused():
        w = window(title)
        if w is None:
            return False
        if not w.getState().contains(pyatspi.STATE_ACTIVE):
            # Keys go to the window the display gives the focus; the window manager gives it
            # to a new window, but not always at once.
            subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowactivate"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
            return False
        for acc in walk(w):
            if acc.getRole() in roles and acc.name == name:
                if acc.getState().contains(pyatspi.STATE_FOCUSED):
                    return True
                acc.queryComponent().grabFocus()
                return False
        return False
    return until("the %s box of %s takes the focus" % (name, title), focused)


def type_into(title, name, text):
    if not focus(title, name):
        return False
    keys("End", "shift+Home")  # the box's text is replaced (Ctrl+A is Save As in the main window)
    typed(text)
    return True


def surface(title, name):
    w = window(title)
    if w is None:
        return None
    for acc in walk(w):
        if acc.name == name and acc.getRole() == pyatspi.ROLE_TEXT:
            return acc
    return None


def on_event(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:  # the source went away before it was read
        pass


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                           "object:property-change:accessible-name")
    if not until("the program is on the bus with its main window",
                 lambda: window(TITLE), timeout=20):
        return

    focus(TITLE, tr(MAIN, "List Name"))
    keys("ctrl+n")
    expect_box_names("New", DEFAULT_CAPTIONS)

    # A list with captions of its own: saved, Fields renames two, Save As copies it to Own.lst.
    keys("ctrl+s")
    until("List.lst is written", lambda: os.path.exists(os.path.join(LISTS, "List.lst")))
    keys("alt+" + key_of(MAIN, "F&ormat"), key_of(MAIN, "&Fields"))
    fields = tr("quorlyn::ui::frmFields", "Fields")
    field = tr("quorlyn::ui::frmFields", "Field #%1")
    if until("Fields opens", lambda: window(fields)):
        type_into(fields, field.replace("%1", "1"), "Handle")
        type_into(fields, field.replace("%1", "2"), "Q&A")
        keys("Return")
        until("Fields closes", lambda: window(fields) is None)
        expect_box_names("Fields OK", OWN_CAPTIONS)
    keys("ctrl+a")
    save_as = tr("quorlyn::ui::frmSaveAs", "Save As")
    list_box = tr("quorlyn::ui::FileDialog", "List")
    if until("Save As opens", lambda: window(save_as)):
        type_into(save_as, list_box, "Own.lst")
        keys("Return")
        until("Save As closes", lambda: window(save_as) is None)
    until("Own.lst is written", lambda: os.path.exists(os.path.join(LISTS, "Own.lst")))

    keys("ctrl+n")
    expect_box_names("New", DEFAULT_CAPTIONS)
    keys("ctrl+o")
    open_ = tr("quorlyn::ui::frmOpen", "Open")
    if until("Open opens", lambda: window(open_)):
        type_into(open_, list_box, "Own.lst")
        keys("Return")
        until("Open closes", lambda: window(open_) is None)
        expect_box_names("Open", OWN_CAPTIONS)

    # A name with an alias, typed into the boxes a screen reader finds by their names.
    if type_into(TITLE, tr(MAIN, "Name"), "Ann Example"):
        keys("F2", "Down")  # Add, then choose the name from the box
    if type_into(TITLE, tr(MAIN, "Alias'"), "annie"):
        keys("F6")

    heard.clear()
    keys("alt+" + key_of(MAIN, "&Tools"), key_of(MAIN, "&Search"))
    search = tr("quorlyn::ui::frmSearch", "Search")
    results = tr("quorlyn::ui::frmSearch", "Search results")
    hit = re.compile(re.escape(tr("Search", "Name=")) + "Ann Example +" +
                     re.escape(tr("Search", "Alias=")) + "annie")
    if until("Search opens", lambda: window(search)):
        type_into(search, tr("quorlyn::ui::frmSearch", "Enter a word..."), "annie")  # the alias
        keys("Return")
        got = until("the Search results read as drawn",
                    lambda: (lambda t: t if t and hit.fullmatch(t) else None)(
                        text_of(surface(search, results))))
        if got is not None:
            print("ok: Search results: " + got)
        until("the Search results are announced",
              lambda: any(t.startswith("object:text-changed") and n == results
                          for t, _, n in heard))
        keys("Escape")

    keys("ctrl+p")
    print_ = tr("quorlyn::ui::frmPrint", "Print")
    if until("Print opens", lambda: window(print_)):
        if focus(print_, tr("quorlyn::ui::frmPrint", "Alias'")):
            keys("space")
        want = re.compile(re.escape(tr("Listing", "List Name = ")) + r".*/Own\.lst\n" +
                          re.escape(tr("Listing", "Name")) +
                          r" +Handle +Q&A +Height +Phone # +Email\n"
                          r" +Location +Comments +Other +Chat Type\n"
                          r"Ann Example\n"
                          r" +annie, *")
        got = until("the Print preview reads as drawn after a box is ticked",
                    lambda: (lambda t: t if t and want.fullmatch(t) else None)(
                        text_of(surface(print_, tr("quorlyn::ui::frmPrint", "Preview")))))
        if got is not None:
            print("ok: Print preview:\n  " + got.replace("\n", "\n  "))
        keys("alt+F4")

    # A save that fails (a folder stands where the list was): the status line says so, and
    # says it on the bus as it happens.
    own = os.path.join(LISTS, "Own.lst")
    os.remove(own)
    os.mkdir(own)
    heard.clear()
    could_not_save = tr("StatusText", "Could not save %1: %2")
    if focus(TITLE, tr(MAIN, "List Name")):
        keys("ctrl+s")
        got = until("the status line tells the failed Save",
                    lambda: next((n for t, r, n in heard if t.endswith("accessible-name")
                                  and r == "label" and re.fullmatch(
                                      re.escape(could_not_save).replace("%1", ".*/Own\\.lst")
                                      .replace("%2", ".+"), n or "")), None))
        if got:
            print("ok: status line: " + got)
        else:
            print("  heard: %r" % heard, file=sys.stderr)

main()
if failures:
    sys.exit("accessibility: %d check(s) failed" % len(failures))
