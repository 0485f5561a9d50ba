#!/usr/bin/env python3
"""The generator window's Check in Browsers with the real brisklet-gen and Qt WebEngine, under
openbox on a private Xvfb, through AT-SPI (pyatspi) on a private bus.

`mouse`, `key`, `action`: the check window opens by a click on Check, by F5 and by the button's
AT-SPI action, and shows the report of the engine (one row per launch form) and how it ended.
`cancel`: the popup's address is a local port that accepts and never answers, so the engine waits
on it; while the check runs, typing into the generator window arrives there; Escape then closes
the check window and no process of the check (brisklet-gen, its helper, the engine's processes)
is left.
"""

import os
import socket
import sys
import time

from assistive import GENERATOR_CAPTION, STEP_TIMEOUT, CaseFailed, run_cases, wait_for

CHECK_CAPTION = "Check in Browsers"
CHECK_BUTTON = "Check in Browsers"
LAUNCH_FORMS = ["link", "button", "onload", "onunload"]
ENGINE_TIMEOUT = 60  # the four forms in the engine, under a sanitizer too


def report(program, frame):
    return program.text(program.find(frame, "text", "Check report"))


def status(program, frame):
    """The window's one label: the busy line while the engine runs, then how the check ended."""
    labels = [node.name for node in program.descendants(frame) if node.getRoleName() == "label"]
    if len(labels) != 1:
        raise CaseFailed(f"the check window has the labels {labels}")
    return labels[0]


def wait_for_report(program):
    frame = program.frame(CHECK_CAPTION)
    wait_for("the check to end", lambda: status(program, frame).startswith("Done"),
             ENGINE_TIMEOUT)
    text = report(program, frame)
    if "Engine: Qt WebEngine" not in text:
        raise CaseFailed(f"the report names no engine: {text!r}")
    for form in LAUNCH_FORMS:
        if f"Launch form {form} (" not in text:
            raise CaseFailed(f"the report has no row for {form}: {text!r}")
    return frame


def check_button(program):
    return program.find(program.frame(GENERATOR_CAPTION), "push button", CHECK_BUTTON)


def case_mouse(program):
    button = check_button(program)
    x, y, width, height = button.queryComponent().getExtents(program.pyatspi.DESKTOP_COORDS)
    program.run("xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    wait_for_report(program)


def case_key(program):
    program.run("xdotool", "windowactivate", "--sync", program.window_id(GENERATOR_CAPTION))
    program.keys("F5")
    wait_for_report(program)


def case_action(program):
    program.act(check_button(program), "Press")
    frame = wait_for_report(program)
    # Copy as Text puts the report on the clipboard as brisklet-gen wrote it.
    program.act(program.find(frame, "push button", "Copy as Text"), "Press")
    copied = wait_for("the copied report", program.clipboard)
    # The box shows line breaks, however they are spelled; the clipboard gets brisklet-gen's.
    if "\r" in copied or copied.splitlines() != report(program, frame).splitlines():
        raise CaseFailed(f"the clipboard holds {copied!r}")


def processes():
    """pid -> (parent, group, name, state) of every process of the machine."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                line = stat.read()
        except OSError:
            continue
        name = line[line.index("(") + 1:line.rindex(")")]
        fields = line[line.rindex(")") + 2:].split()
        found[int(entry)] = (int(fields[1]), int(fields[2]), name, fields[0])
    return found


def check_processes(program):
    """The running check's brisklet-gen and every process below it; [] while none runs."""
    table = processes()
    gens = [pid for pid, (parent, _, name, _) in table.items()
            if parent == program.process.pid and name == "brisklet-gen"]
    below = list(gens)
    for pid in below:
        below.extend(child for child, (parent, _, _, _) in table.items() if parent == pid)
    names = {table[pid][2] for pid in below if pid in table}
    # The engine is running once the helper has started its web engine process.
    return below if "brisklet-gen-ch" in names and "QtWebEngineProc" in names else []


def alive(pids):
    table = processes()
    return [pid for pid in pids if pid in table and table[pid][3] != "Z"]


def case_cancel(program):
    # A port that takes the connection and never answers: the engine waits on the popup's page.
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(16)
    try:
        generator = program.frame(GENERATOR_CAPTION)
        url = program.find(generator, "text", "PopUp URL")
        url.queryEditableText().setTextContents(f"http://127.0.0.1:{silent.getsockname()[1]}/")
        program.act(check_button(program), "Press")
        started = wait_for("the check's engine", lambda: check_processes(program), ENGINE_TIMEOUT)
        frame = program.frame(CHECK_CAPTION)
        if not status(program, frame).startswith("Checking in Qt WebEngine"):
            raise CaseFailed(f"no busy line while the check runs: {status(program, frame)!r}")

        # The generator window answers while the engine runs: what is typed there arrives.
        program.run("xdotool", "windowactivate", "--sync", program.window_id(GENERATOR_CAPTION))
        name = program.find(generator, "text", "PopUp Name")
        program.act(name, "SetFocus")
        program.keys("End", "x", "y", "z", settle=0)
        wait_for("the typed text", lambda: program.text(name) == "tovaWindowxyz")
        if not alive(started) or not status(program, frame).startswith("Checking"):
            raise CaseFailed("the check ended before the typed text was checked")

        program.run("xdotool", "windowactivate", "--sync", program.window_id(CHECK_CAPTION))
        program.keys("Escape", settle=0)
        wait_for("the check window to close", lambda: program.window_id(CHECK_CAPTION) is None)
        wait_for("every process of the check to end", lambda: not alive(started), STEP_TIMEOUT)
        if check_processes(program):
            raise CaseFailed("a check is still running")
    finally:
        silent.close()


CASES = {"mouse": case_mouse, "key": case_key, "action": case_action, "cancel": case_cancel}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
