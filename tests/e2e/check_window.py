#!/usr/bin/env python3
"""The generator window's Check in Browsers with the real brisklet-gen, Qt WebEngine and every
browser installed (Chromium, Firefox, WebKitGTK's MiniBrowser; scripts/install-deps installs
them), under openbox on a private Xvfb, through AT-SPI (pyatspi) on a private bus.

`mouse`, `key`, `action`: the check window opens by a click on Check, by F5 and by the button's
AT-SPI action; its busy line names the engines, and it shows a row per launch form and engine
installed, which browsers are missing, and how the check ended.
`cancel`: the popup's address is a local port that accepts and never answers, so the engines wait
on it; while the check runs, typing into the generator window arrives there; Escape then closes
the check window and no process of the check (brisklet-gen, its helper, the engine's processes,
every browser and its own processes) is left.
`note`: after Generate the line under the code says it is checking, then what Qt WebEngine did
with the code.
"""

import os
import shutil
import socket
import sys

from assistive import GENERATOR_CAPTION, STEP_TIMEOUT, CaseFailed, run_cases, wait_for

CHECK_CAPTION = "Check in Browsers"
CHECK_BUTTON = "Check in Browsers"
LAUNCH_FORMS = ["link", "button", "onload", "onunload"]
ENGINE_TIMEOUT = 90  # the four forms in every engine at once, on a loaded machine too
# The browsers --engine all runs when installed: the programs brisklet-gen-check looks for, and
# the names (as /proc gives them) of the processes that show one is running.
BROWSERS = {
    "chromium": (["chromium"], {"chromium"}),
    "firefox": (["firefox-esr", "firefox"], {"firefox-esr", "firefox"}),
    "webkit": (["WebKitWebDriver"], {"MiniBrowser"}),
}
TITLES = {"qt": "Qt WebEngine", "chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKit"}


def installed():
    return [name for name, (programs, _) in BROWSERS.items()
            if any(shutil.which(program) for program in programs)]


def engine_titles(names):
    titles = [TITLES[name] for name in names]
    return titles[0] if len(titles) == 1 else ", ".join(titles[:-1]) + " and " + titles[-1]


def report(program, frame):
    return program.text(program.find(frame, "text", "Check report"))


def status(program, frame):
    """The window's one label: the busy line while the engine runs, then how the check ended."""
    labels = [node.name for node in program.descendants(frame) if node.getRoleName() == "label"]
    if len(labels) != 1:
        raise CaseFailed(f"the check window has the labels {labels}")
    return labels[0]


def wait_for_report(program):
    frame = wait_for("the check window", lambda: program.frame_or_none(CHECK_CAPTION))
    engines = ["qt"] + installed()
    busy = status(program, frame)
    if busy.startswith("Checking") and not busy.startswith(f"Checking in {engine_titles(engines)}"):
        raise CaseFailed(f"the busy line does not name {engines}: {busy!r}")
    wait_for("the check to end", lambda: status(program, frame).startswith("Done"),
             ENGINE_TIMEOUT)
    text = report(program, frame)
    lines = text.splitlines()
    for form in LAUNCH_FORMS:
        heads = [i for i, line in enumerate(lines) if line.startswith(f"Launch form {form} (")]
        if len(heads) != 1:
            raise CaseFailed(f"the report has no row for {form}: {text!r}")
        rows_here = set()
        for line in lines[heads[0] + 1:]:
            if not line.startswith("  "):
                break
            if not line.startswith("   "):
                rows_here.add(line.split()[0])
        if rows_here != set(engines):
            raise CaseFailed(f"{form} has rows for {sorted(rows_here)}, not {engines}: {text!r}")
    missing = [name for name in BROWSERS if name not in engines]
    if missing and "Not installed here: " + engine_titles(missing) not in text:
        raise CaseFailed(f"the report does not say {missing} are missing: {text!r}")
    if not missing and "Not installed" in text:
        raise CaseFailed(f"the report calls a browser missing: {text!r}")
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
    """pid -> name of the living processes of the check: brisklet-gen and every process below
    it, and every process whose environment holds this run's own runtime folder (so also one
    that left the tree, handed to init), but for the desktop, the program and the program's own
    engine processes (the news pane's), which reach the program without passing through
    brisklet-gen. Both ways, as Chromium's processes write their titles over the environment
    that /proc shows."""
    mark = f"XDG_RUNTIME_DIR={program.runtime}".encode() + b"\0"
    table = {pid: entry for pid, entry in processes().items() if entry[3] != "Z"}

    def under_check(pid):
        """True below brisklet-gen, False below the program otherwise, None elsewhere."""
        while pid in table and pid > 1:
            if table[pid][2] == "brisklet-gen":
                return True
            if pid == program.process.pid:
                return False
            pid = table[pid][0]
        return None

    found = {}
    for pid, (_, _, name, _) in table.items():
        place = under_check(pid)
        if place is False:
            continue
        if place is None:
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if mark not in environ.read():
                        continue
            except OSError:
                continue
        found[pid] = name
    return found


def case_cancel(program):
    # A port that takes the connection and never answers: the engines wait on the popup's page.
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(16)
    try:
        before = set(check_processes(program))  # the desktop's own
        generator = program.frame(GENERATOR_CAPTION)
        url = program.find(generator, "text", "PopUp URL")
        url.queryEditableText().setTextContents(f"http://127.0.0.1:{silent.getsockname()[1]}/")
        program.act(check_button(program), "Press")
        # Every engine is running: Qt WebEngine's process and a process of each browser.
        wanted = [{"QtWebEngineProc"}] + [BROWSERS[name][1] for name in installed()]

        def all_running():
            names = {name for pid, name in check_processes(program).items() if pid not in before}
            return all(names & names_of_one for names_of_one in wanted)

        wait_for("every engine of the check", all_running, ENGINE_TIMEOUT)
        frame = program.frame(CHECK_CAPTION)
        if not status(program, frame).startswith("Checking in Qt WebEngine"):
            raise CaseFailed(f"no busy line while the check runs: {status(program, frame)!r}")

        # The generator window answers while the engines run: what is typed there arrives.
        program.run("xdotool", "windowactivate", "--sync", program.window_id(GENERATOR_CAPTION))
        name = program.find(generator, "text", "PopUp Name")
        program.act(name, "SetFocus")
        program.keys("End", "x", "y", "z", settle=0)
        wait_for("the typed text", lambda: program.text(name) == "tovaWindowxyz")
        if not status(program, frame).startswith("Checking"):
            raise CaseFailed("the check ended before the typed text was checked")

        program.run("xdotool", "windowactivate", "--sync", program.window_id(CHECK_CAPTION))
        program.keys("Escape", settle=0)
        wait_for("the check window to close", lambda: program.window_id(CHECK_CAPTION) is None)

        def left():
            return {pid: name for pid, name in check_processes(program).items()
                    if pid not in before}

        try:
            wait_for("every process of the check to end", lambda: not left(), STEP_TIMEOUT)
        except CaseFailed:
            raise CaseFailed(f"left running: {sorted(set(left().values()))}") from None
    finally:
        silent.close()


def note(program):
    """The note under the code, as an assistive tool reads it: its text is its description."""
    generator = program.frame(GENERATOR_CAPTION)
    return program.find(generator, "label", "Note on the code").description


def case_note(program):
    generator = program.frame(GENERATOR_CAPTION)
    program.act(program.find(generator, "push button", "Generate"), "Press")
    wait_for("the note's busy line", lambda: note(program) != "", STEP_TIMEOUT)
    said = wait_for("the note", lambda: note(program).startswith("In Qt WebEngine:")
                    and note(program), ENGINE_TIMEOUT)
    # The default code opens a popup window from its link; F5 names the browsers installed.
    expected = "In Qt WebEngine: link opens a popup window."
    if installed():
        expected += f" F5 checks {engine_titles(installed())}."
    if said != expected:
        raise CaseFailed(f"the note says {said!r}, not {expected!r}")


CASES = {"mouse": case_mouse, "key": case_key, "action": case_action, "cancel": case_cancel,
         "note": case_note}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
