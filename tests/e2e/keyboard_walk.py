#!/usr/bin/env python3
"""The built brisklet used with the keyboard alone, under openbox on a private Xvfb: keys go in
through xdotool, and what has the focus and what the windows show is read through AT-SPI.

`tab_order`: Tab reaches every control a user can work in the generator window. `commands`:
every command is reached with Tab and carried out with Return, Space, Shift+F10, the Menu key
or the arrow keys, from the launch menu to the closers window, the check window and Close.
"""

import os
import subprocess
import sys
import time

from assistive import (
    CLOSERS_CAPTION,
    GENERATOR_CAPTION,
    CaseFailed,
    run_cases,
    wait_for,
)

# What Tab must reach in the generator window at start (locked fields and buttons excluded; of
# the two option buttons Tab reaches the selected one).
REACHED_AT_START = [
    "Function Name", "PopUp Name", "Popupsize", "Full Screen", "Position", "Auto-Center",
    "Random", "In Front", "Location", "Directories", "Menu Bar", "Tool Bar", "Status Bar",
    "Scrollbar", "Resizable", "Dependent", "PopUp URL", "Generate", "Visit Site", "Close Codes",
    "Generated script", "Select Launch Method", "Hints", "Launch code", "Close",
    "Check in Browsers",
]
MAX_TABS = 60
BUTTON_SNIPPET_START = "<input type='button'"
CLOSE_LINK_SNIPPET = '<a href="javascript:window.close()">Close Window</a>'


def command_line_text(program, *args):
    """What brisklet-gen writes for `args`, without its last line end: installed, it lies next
    to brisklet; in the build tree, in src/cli beside src/app."""
    here = os.path.dirname(os.path.abspath(program.binary))
    for gen in (os.path.join(here, "brisklet-gen"),
                os.path.join(here, os.pardir, "cli", "brisklet-gen")):
        if os.path.exists(gen):
            out = subprocess.run([gen, *args], capture_output=True, check=True, timeout=30).stdout
            return out.decode().removesuffix("\r\n")
    raise CaseFailed(f"no brisklet-gen next to {program.binary}")


# The controls of each window of each run of the program, listed once: the windows keep their
# controls, and walking the whole tree at every key would take most of the walk's time. The
# Wayland cases run one program after another in one process.
_controls = {}


def focused_name(program, frame):
    key = (program, frame.name)
    if key not in _controls:
        _controls[key] = [node for node in program.descendants(frame)
                          if node.getRoleName() not in ("frame", "filler", "panel", "label",
                                                        "document web")]
    for node in _controls[key]:
        if program.has_state(node, program.pyatspi.STATE_FOCUSED):
            return node.name
    return None


def tab_to(program, frame, name):
    """Presses Tab until the control named `name` has the focus, and keeps it once no key is
    left on its way (a slow machine may still be working through the last Tab)."""
    for _ in range(MAX_TABS):
        if focused_name(program, frame) == name:
            time.sleep(0.3)
            if focused_name(program, frame) == name:
                return
        program.keys("Tab", settle=0.15)
    raise CaseFailed(f"Tab never reached {name!r}")


def case_tab_order(program):
    window = program.frame(GENERATOR_CAPTION)
    reached = []
    for _ in range(MAX_TABS):
        program.keys("Tab", settle=0.1)
        name = focused_name(program, window)
        if name is None:
            continue  # the news pane's page has the focus
        if name in reached:
            break
        reached.append(name)
    missing = [name for name in REACHED_AT_START if name not in reached]
    if missing:
        raise CaseFailed(f"Tab never reaches {missing}; it goes {reached}")


def current_method(program, window):
    for node in program.descendants(window):
        if node.getRoleName() == "label" and node.name.startswith("Current Method"):
            return node.name
    return None


def case_commands(program):
    window = program.frame(GENERATOR_CAPTION)

    # Each key that works the link opens the launch menu; the arrows and Return pick an item
    # (On Load, On UnLoad, Standard Link, Button Click).
    for key, downs, caption in [
        ("space", 1, "Current Method : ON LOAD"),
        ("Menu", 2, "Current Method : UNLOAD"),
        ("shift+F10", 3, "Current Method : LINK"),
        ("Return", 4, "Current Method : BUTTON"),
    ]:
        tab_to(program, window, "Select Launch Method")
        program.keys(key)
        program.keys(*["Down"] * downs, "Return")
        if current_method(program, window) != caption:
            raise CaseFailed(f"{key} then {downs} x Down: {current_method(program, window)!r}, "
                             f"expected {caption!r}")
    program.find(window, "link", "Select Launch Method")  # its caption, as it was

    # Popupsize opens the size fields; the spinner steps with the arrows, Right and Up up.
    tab_to(program, window, "Popupsize")
    program.keys("space")
    width = program.find(window, "text", "Width")
    if not program.enabled(width):
        raise CaseFailed("Space on Popupsize left Width locked")
    tab_to(program, window, "Adjust Width")
    for key, expected in [("Right", "301"), ("Up", "302"), ("Left", "301"), ("Down", "300")]:
        program.keys(key)
        if program.text(width) != expected:
            raise CaseFailed(f"{key} on the spinner: Width {program.text(width)}, expected "
                             f"{expected}")
    tab_to(program, window, "Popupsize")
    program.keys("space")

    # Generate, then back to the generator window (the demonstration popup comes to the front).
    tab_to(program, window, "Generate")
    program.keys("Return")
    launch = program.find(window, "text", "Launch code")
    wait_for("the button snippet", lambda: program.text(launch).startswith(BUTTON_SNIPPET_START),
             60)
    program.activate(GENERATOR_CAPTION)
    wait_for("the generator window's focus", lambda: program.focused(window) is not None)
    tab_to(program, window, "Grab Code")
    program.keys("space")
    wait_for("the script on the clipboard",
             lambda: (program.clipboard() or "").startswith("<script language='javascript'>"))
    tab_to(program, window, "Reset")
    program.keys("Return")
    grab = program.find(window, "push button", "Grab Code")
    wait_for("Grab Code to be locked by Reset", lambda: not program.enabled(grab))

    # The closers window, worked from the keyboard too.
    tab_to(program, window, "Close Codes")
    program.keys("space")
    closers = program.frame(CLOSERS_CAPTION)
    wait_for("the closers window's focus", lambda: program.focused(closers) is not None)
    tab_to(program, closers, "Close Window Link")
    program.keys("space")
    tab_to(program, closers, "Grab Text")
    program.keys("Return")
    wait_for("the link snippet on the clipboard", lambda: program.clipboard() == CLOSE_LINK_SNIPPET)
    # Modern Code rewrites the ticked closer as the command line's modern profile writes it.
    modern_link = command_line_text(program, "--closer", "link", "--profile", "modern")
    tab_to(program, closers, "Modern Code (strict CSP)")
    program.keys("space")
    tab_to(program, closers, "Grab Text")
    program.keys("Return")
    wait_for("the modern link closer on the clipboard", lambda: program.clipboard() == modern_link)
    tab_to(program, closers, "Close Window")
    program.keys("space")
    wait_for("the closers window to close", lambda: program.frame_or_none(CLOSERS_CAPTION) is None)

    # Check in Browsers: its report window, worked from the keyboard; Escape closes it.
    program.activate(GENERATOR_CAPTION)
    wait_for("the generator window's focus", lambda: program.focused(window) is not None)
    tab_to(program, window, "Check in Browsers")
    program.keys("Return")
    check = program.frame("Check in Browsers")
    wait_for("the check window's focus", lambda: program.focused(check) is not None)
    wait_for("the check to end", lambda: "Launch form onunload (" in program.text(
        program.find(check, "text", "Check report")), 60)
    tab_to(program, check, "Copy as Text")
    program.keys("space")
    wait_for("the report on the clipboard",
             lambda: "Launch form onunload (" in (program.clipboard() or ""))
    tab_to(program, check, "Close")
    program.keys("Escape")
    wait_for("the check window to close", lambda: program.frame_or_none("Check in Browsers") is None)

    program.activate(GENERATOR_CAPTION)
    wait_for("the generator window's focus", lambda: program.focused(window) is not None)
    tab_to(program, window, "Close")
    program.keys("space")
    code = program.wait_for_exit()
    if code != 0:
        raise CaseFailed(f"Close ended the program with code {code}")


CASES = {"tab_order": case_tab_order, "commands": case_commands}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
