#!/usr/bin/env python3
"""The built brisklet with no session bus, and with one that never answers.

Each case starts the program on a private desktop (Xvfb and openbox) with fresh HOME and
XDG_RUNTIME_DIR folders, uses both windows (the toolkit's accessibility bridge asks for the
session bus as the first window is built and on focus changes) and quits with Close.

no_session_bus: DBUS_SESSION_BUS_ADDRESS unset, as over ssh or in a bare X session. Afterwards
no process may still carry this run's mark in its environment (dbus-launch and the dbus-daemon
it starts inherit it), and there may be no ~/.dbus, where libdbus notes a bus it launched.

session_bus_never_answers: DBUS_SESSION_BUS_ADDRESS names a socket that takes the connection and
says nothing, as a hung dbus-daemon does. The window must come up all the same.

Buses that answer the program's own check of them and then fall silent, or that the toolkit's
accessibility bridge finds on its own (faulty_bus.py); in each the window must come up and work:
session_bus_falls_silent, system_bus_falls_silent (DBUS_SYSTEM_BUS_ADDRESS, NetworkManager's bus),
atspi_bus_address_never_answers (AT_SPI_BUS_ADDRESS) and root_window_atspi_bus_never_answers (the
AT_SPI_BUS property of the X root window, which any X client can set, beside a sound session
bus). Where the accessibility bridge is given up, the program says so on stderr.
"""

import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import uuid

from desktop import Desktop
from faulty_bus import FaultyBus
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


class SilentBus:
    """A unix socket that takes every connection and never says a word."""

    def __init__(self, path):
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        self.server.settimeout(0.2)
        self.address = f"unix:path={path}"
        self.held = []
        self.stop = False
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while not self.stop:
            try:
                self.held.append(self.server.accept()[0])
            except socket.timeout:
                pass

    def close(self):
        self.stop = True
        self.thread.join()
        for held in self.held:
            held.close()
        self.server.close()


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


def use_both_windows_and_close(desktop, env, log, outdir, name):
    program = subprocess.Popen([env["BRISKLET_BINARY"]], env=env, stdout=log,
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
        desktop.screenshot(os.path.join(outdir, f"{name}-failed.png"))
        raise
    finally:
        if program.poll() is None:
            os.killpg(program.pid, signal.SIGKILL)
            program.wait(timeout=STEP_TIMEOUT)


WITHOUT_BRIDGE = "starting without support for assistive tools"


def set_root_property(env, name, value):
    subprocess.run(["xprop", "-root", "-f", name, "8s", "-set", name, value], env=env, check=True,
                   timeout=STEP_TIMEOUT)


def prepare(name, desktop, env, runtime):
    """Sets up the case's buses in env; what to close afterwards and what stderr must say."""
    if name == "no_session_bus":
        return [], None
    if name == "session_bus_never_answers":
        silent = SilentBus(os.path.join(runtime, "silent-bus"))
        env["DBUS_SESSION_BUS_ADDRESS"] = silent.address
        return [silent], None
    if name == "session_bus_falls_silent":
        bus = FaultyBus(os.path.join(runtime, "faulty-session-bus"), "silent_after_first")
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        return [bus], WITHOUT_BRIDGE
    if name == "system_bus_falls_silent":
        bus = FaultyBus(os.path.join(runtime, "faulty-system-bus"), "silent_after_first")
        env["DBUS_SYSTEM_BUS_ADDRESS"] = bus.address
        return [bus], None
    if name == "atspi_bus_address_never_answers":
        bus = FaultyBus(os.path.join(runtime, "faulty-atspi-bus"), "silent")
        env["AT_SPI_BUS_ADDRESS"] = bus.address
        return [bus], WITHOUT_BRIDGE
    if name == "root_window_atspi_bus_never_answers":
        env["DBUS_SESSION_BUS_ADDRESS"] = desktop.bus_address
        bus = FaultyBus(os.path.join(runtime, "faulty-atspi-bus"), "silent")
        set_root_property(env, "AT_SPI_BUS", bus.address)
        return [bus], WITHOUT_BRIDGE
    raise ValueError(name)


def run_case(name, binary, outdir):
    mark_value = uuid.uuid4().hex
    mark = f"BRISKLET_NO_BUS_RUN={mark_value}".encode()
    home = tempfile.mkdtemp(prefix="brisklet-home-")
    runtime = tempfile.mkdtemp(prefix="brisklet-runtime-")
    opened = []
    left = []
    try:
        with Desktop(window_manager=True,
                     session_bus=name == "root_window_atspi_bus_never_answers") as desktop:
            env = desktop.environment(HOME=home, XDG_RUNTIME_DIR=runtime,
                                      BRISKLET_NO_BUS_RUN=mark_value, BRISKLET_BINARY=binary)
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            opened, said = prepare(name, desktop, env, runtime)
            if os.geteuid() == 0:
                env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            log_path = os.path.join(outdir, f"{name}.log")
            with open(log_path, "w") as log:
                use_both_windows_and_close(desktop, env, log, outdir, name)
            time.sleep(1)  # a launched bus forks away from the program
            left = marked_processes(mark)
        problems = [f"process {pid} left running: {command}" for pid, command in left]
        if os.path.exists(os.path.join(home, ".dbus")):
            problems.append("~/.dbus written")
        if said is not None and said not in open(log_path).read():
            problems.append(f"stderr does not say {said!r}")
        if problems:
            raise CaseFailed("; ".join(problems))
    finally:
        for pid, _ in left:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for bus in opened:
            bus.close()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


CASES = ("no_session_bus", "session_bus_never_answers", "session_bus_falls_silent",
         "system_bus_falls_silent", "atspi_bus_address_never_answers",
         "root_window_atspi_bus_never_answers")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*", default=list(CASES))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    failed = []
    for name in args.cases:
        try:
            run_case(name, args.binary, args.outdir)
            print(f"PASS {name}")
        except (CaseFailed, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}", file=sys.stderr)
            failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
