#!/usr/bin/env python3
"""The built brisklet writes no file in the user's folders.

Starts the real program under its own Xvfb with HOME and every XDG base folder pointed at fresh
empty folders, uses both windows (Generate, Grab Code, Reset, Close Codes, a closer box, Grab
Text, Check in Browsers and its Copy as Text, Visit Site), quits with Close and then lists what appeared in those folders. Only the font
cache may be there: fontconfig keeps it for every program that draws text.
"""

import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile

from run_e2e import (
    CLOSER_SNIPPETS,
    CLOSERS_CAPTION,
    STEP_TIMEOUT,
    TWIPS_PER_PIXEL,
    CaseFailed,
    Session,
    built_in_texts,
    wait_for,
    worked_example_script,
)

CHECK_CAPTION = "Check in Browsers"
CHECK_COPY = (120, 5085, 1575, 375)  # Copy as Text, twips from the check window's client origin
CHECK_TIMEOUT = 60

# Folder name -> environment variable; HOME holds the rest.
XDG_FOLDERS = {
    "config": "XDG_CONFIG_HOME",
    "data": "XDG_DATA_HOME",
    "cache": "XDG_CACHE_HOME",
    "state": "XDG_STATE_HOME",
    "runtime": "XDG_RUNTIME_DIR",
}
# fontconfig's cache, relative to the root made here.
ALLOWED = (os.path.join("cache", "fontconfig") + os.sep,)


def fresh_folders(root):
    environment = {"HOME": os.path.join(root, "home")}
    os.mkdir(environment["HOME"], 0o700)
    for folder, variable in XDG_FOLDERS.items():
        path = os.path.join(root, folder)
        os.mkdir(path, 0o700)
        environment[variable] = path
    return environment


def written(root, made):
    """Every file, link and folder under root that the program made, relative to root."""
    found = []
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            if path in made:
                continue
            relative = os.path.relpath(path, root)
            if os.path.isdir(path) and not os.path.islink(path):
                relative += os.sep
            if not any(relative.startswith(allowed) for allowed in ALLOWED):
                found.append(relative)
    return sorted(found)


def start_session_bus(runtime):
    """A session bus as the desktop provides one, with a runtime folder outside the watched ones.

    Without any session bus, libdbus would launch one for the display and keep its address in
    ~/.dbus: the desktop's doing, not the program's.
    """
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        text=True,
        start_new_session=True,
    )
    ready, _, _ = select.select([bus.stdout], [], [], STEP_TIMEOUT)
    address = bus.stdout.readline().strip() if ready else ""
    if not address:
        bus.kill()
        bus.wait(timeout=STEP_TIMEOUT)
        raise CaseFailed("the session bus did not start")
    return bus, address


def use_both_windows(session, texts):
    session.click("cmdBuildcode")
    session.click("cmdCopycode")
    session.wait_for_clipboard(worked_example_script(*texts))
    session.click("cmdReset")
    session.click("cmdCloseCodes")
    closers = session.wait_for_window(CLOSERS_CAPTION)
    box, snippet = CLOSER_SNIPPETS[0]
    session.click_closer(closers, box)
    session.click_closer(closers, "cmdCopyCode1")
    session.wait_for_clipboard(snippet)
    # Check in Browsers hands the settings to brisklet-gen through a pipe: no file either.
    session.raise_window(session.window)
    session.click("cmdCheck")
    check = session.wait_for_window(CHECK_CAPTION)
    copy_left, copy_top, copy_width, copy_height = CHECK_COPY
    report = [None]

    def copied():
        session.click_at(check, (copy_left + copy_width / 2) / TWIPS_PER_PIXEL,
                         (copy_top + copy_height / 2) / TWIPS_PER_PIXEL)
        report[0] = session.clipboard() or ""
        return "Launch form onunload (" in report[0]

    wait_for("the check report on the clipboard", copied, CHECK_TIMEOUT)
    session.keys("Escape")
    session.raise_window(session.window)
    session.click("cmdVisitSite")
    session.raise_window(session.window)
    session.click("cmdClose")
    try:
        code = session.program.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise CaseFailed("Close did not end the program")
    if code != 0:
        raise CaseFailed(f"the program ended with code {code}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument(
        "--builtin-texts",
        required=True,
        metavar="PROGRAM",
        help="the test program that prints the built-in texts as JSON",
    )
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    texts = built_in_texts(args.builtin_texts)
    root = tempfile.mkdtemp(prefix="brisklet-home-")
    bus_runtime = tempfile.mkdtemp(prefix="brisklet-bus-")
    bus = None
    try:
        environment = fresh_folders(root)
        made = set(environment.values())
        bus, environment["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(bus_runtime)
        with Session(args.binary, args.outdir, "no_files_written", environment) as session:
            use_both_windows(session, texts)
        found = written(root, made)
        if found:
            print("FAIL the program wrote into the user's folders:", file=sys.stderr)
            for path in found:
                print(f"  {path}", file=sys.stderr)
            return 1
        print("PASS no file written beyond the font cache")
        return 0
    except (CaseFailed, subprocess.TimeoutExpired) as error:
        print(f"FAIL {error}", file=sys.stderr)
        return 1
    finally:
        if bus is not None:
            bus.terminate()
            bus.wait(timeout=STEP_TIMEOUT)
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(bus_runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
