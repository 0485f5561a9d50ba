#!/usr/bin/env python3
"""Run without a session bus, brisklet leaves no process and no file behind.

Starts the built program on a private desktop (Xvfb and openbox) with DBUS_SESSION_BUS_ADDRESS
unset, as over ssh or in a bare X session, and with fresh HOME and XDG_RUNTIME_DIR folders.
It uses both windows (focus changes wake the toolkit's accessibility bridge, which asks for the
session bus), quits with Close, and then looks for any process that still carries this run's
mark in its environment (dbus-launch and the dbus-daemon it starts inherit it) and for
~/.dbus, where libdbus notes a bus it launched.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

from desktop import Desktop
from run_e2e import (
    CAPTION_PREFIX,
    CLOSERS_CAPTION,
    CLOSERS_CONTROLS,
    CONTROLS,
    STEP_TIMEOUT,
    TWIPS_PER_PIXEL,
    WINDOW_TIMEOUT,
    CaseFailed,
    wait_for,
)


class Run:
    def __init__(self, env, program):
        self.env = env
        self.program = program

    def window(self, pattern, timeout):
        def find():
            if self.program.poll() is not None:
                raise CaseFailed(f"brisklet ended early with code {self.program.returncode}")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                 env=self.env, capture_output=True, text=True,
                                 timeout=STEP_TIMEOUT).stdout.split()
            return out[0] if out else None

        return wait_for(pattern, find, timeout)

    def click(self, window, place):
        left, top, width, height = place
        x, y = (left + width / 2) / TWIPS_PER_PIXEL, (top + height / 2) / TWIPS_PER_PIXEL
        subprocess.run(["xdotool", "mousemove", "--window", window, str(round(x)), str(round(y)),
                        "click", "1"], env=self.env, check=True, timeout=STEP_TIMEOUT)
        time.sleep(0.5)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=self.env, check=True,
                       timeout=STEP_TIMEOUT)
        time.sleep(0.5)


def marked_processes(mark):
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if mark not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                found.append((int(pid), cmdline.read().replace(b"\0", b" ").decode().strip()))
        except OSError:
            continue
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    mark_value = uuid.uuid4().hex
    mark = f"BRISKLET_NO_BUS_RUN={mark_value}".encode()
    home = tempfile.mkdtemp(prefix="brisklet-home-")
    runtime = tempfile.mkdtemp(prefix="brisklet-runtime-")
    left = []
    try:
        with Desktop(window_manager=True, session_bus=False) as desktop:
            env = desktop.environment(HOME=home, XDG_RUNTIME_DIR=runtime,
                                      BRISKLET_NO_BUS_RUN=mark_value)
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            if os.geteuid() == 0:
                env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            with open(os.path.join(args.outdir, "no_bus_left_behind.log"), "w") as log:
                program = subprocess.Popen([args.binary], env=env, stdout=log,
                                           stderr=subprocess.STDOUT, start_new_session=True)
                try:
                    run = Run(env, program)
                    main_window = run.window("^" + re.escape(CAPTION_PREFIX), WINDOW_TIMEOUT)
                    time.sleep(1)
                    run.click(main_window, CONTROLS["txtHTML"])
                    run.type("x")
                    run.click(main_window, CONTROLS["cmdCloseCodes"])
                    closers = run.window("^" + re.escape(CLOSERS_CAPTION) + "$", STEP_TIMEOUT)
                    time.sleep(0.5)
                    run.click(closers, CLOSERS_CONTROLS["txtHTML1"])
                    run.type("y")
                    subprocess.run(["xdotool", "windowactivate", "--sync", main_window], env=env,
                                   timeout=STEP_TIMEOUT)
                    time.sleep(0.5)
                    run.click(main_window, CONTROLS["cmdClose"])
                    code = program.wait(timeout=STEP_TIMEOUT)
                    if code != 0:
                        raise CaseFailed(f"the program ended with code {code}")
                except BaseException:
                    desktop.screenshot(os.path.join(args.outdir, "no_bus_left_behind-failed.png"))
                    raise
                finally:
                    if program.poll() is None:
                        os.killpg(program.pid, signal.SIGKILL)
                        program.wait(timeout=STEP_TIMEOUT)
            time.sleep(1)  # a launched bus forks away from the program
            left = marked_processes(mark)
        problems = [f"process {pid} left running: {command}" for pid, command in left]
        if os.path.exists(os.path.join(home, ".dbus")):
            problems.append("~/.dbus written")
        if problems:
            for problem in problems:
                print(f"FAIL {problem}", file=sys.stderr)
            return 1
        print("PASS no process and no file left behind without a session bus")
        return 0
    except (CaseFailed, subprocess.TimeoutExpired) as error:
        print(f"FAIL {error}", file=sys.stderr)
        return 1
    finally:
        for pid, _ in left:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
