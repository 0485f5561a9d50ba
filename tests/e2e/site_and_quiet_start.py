#!/usr/bin/env python3
"""The built brisklet on a private desktop (Xvfb, openbox), as a user starts it from a terminal:
it prints nothing while it starts, opens its About box with F1, and Visit Site shows the
program's own front page; the main window and the About box carry the icon in every size. Leaves a screenshot when a step fails.

Lines of the engine's own GPU log that a virtual X server without a graphics card provokes
("ContextResult::kTransientFailure") are the one thing let through: they come from Chromium's
logging, which Qt WebEngine 6.4 gives no switch for, and a real desktop does not see them.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop  # noqa: E402

GENERATOR = "^Tova Popup Generator - By: "
ABOUT = "^brisklet$"
FRONT_PAGE = "^brisklet: the code that opens a popup window$"
VISIT_SITE = (4440, 4800, 1215, 375)  # twips from the client origin
TWIPS_PER_PIXEL = 15
WINDOW_TIMEOUT = 90
STEP_TIMEOUT = 20
VIRTUAL_GPU_LOG = re.compile(r"^\[\d+:\d+:\d+/\d+\.\d+:ERROR:command_buffer_proxy_impl\.cc")


class Failed(Exception):
    pass


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                          timeout=STEP_TIMEOUT).stdout.split()


def wait_for_window(env, pattern, program, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            raise Failed(f"brisklet ended with code {program.returncode}")
        found = xdotool(env, "search", "--onlyvisible", "--name", pattern)
        if found:
            return found[0]
        time.sleep(0.3)
    raise Failed(f"no window named {pattern} within {timeout} s")


def wait_until_gone(env, pattern):
    deadline = time.monotonic() + STEP_TIMEOUT
    while xdotool(env, "search", "--onlyvisible", "--name", pattern):
        if time.monotonic() > deadline:
            raise Failed(f"the window named {pattern} stayed")
        time.sleep(0.3)


def icon_sizes(env, window):
    """The sizes of the icon a window gives the window manager (_NET_WM_ICON)."""
    shown = subprocess.run(["xprop", "-len", "4000000", "-id", window, "_NET_WM_ICON"], env=env,
                           capture_output=True, text=True, timeout=STEP_TIMEOUT).stdout
    return {int(side) for side, _ in re.findall(r"Icon \((\d+) x (\d+)\)", shown)}


def check_icon(env, window, what):
    missing = {16, 22, 24, 32, 48, 64, 128, 256} - icon_sizes(env, window)
    if missing:
        raise Failed(f"the {what} gives no icon of {sorted(missing)} pixels")


def use_the_program(env, program):
    generator = wait_for_window(env, GENERATOR, program, WINDOW_TIMEOUT)
    check_icon(env, generator, "main window")
    time.sleep(3)  # the news pane loads its page
    xdotool(env, "windowactivate", "--sync", generator)
    xdotool(env, "key", "F1")
    about = wait_for_window(env, ABOUT, program)
    check_icon(env, about, "About box")
    xdotool(env, "windowactivate", "--sync", about)
    xdotool(env, "key", "Return")
    wait_until_gone(env, ABOUT)
    left, top, width, height = VISIT_SITE
    xdotool(env, "mousemove", "--window", generator, str(round((left + width / 2) / TWIPS_PER_PIXEL)),
            str(round((top + height / 2) / TWIPS_PER_PIXEL)))
    xdotool(env, "click", "1")
    wait_for_window(env, FRONT_PAGE, program)
    time.sleep(2)  # anything the page would print


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    with Desktop(window_manager=True) as desktop, tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = desktop.environment(HOME=home, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_LOGGING_RULES", None)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        out_path = os.path.join(home, "out")
        err_path = os.path.join(home, "err")
        with open(out_path, "w") as out, open(err_path, "w") as err:
            program = subprocess.Popen([args.binary], env=env, stdout=out, stderr=err,
                                       start_new_session=True)
        try:
            use_the_program(env, program)
        except (Failed, subprocess.TimeoutExpired) as error:
            shot = os.path.join(args.outdir, "site_and_quiet_start-failed.png")
            desktop.screenshot(shot)
            print(f"FAIL: {error} (screenshot {shot})", file=sys.stderr)
            return 1
        finally:
            program.terminate()
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait(timeout=10)
        printed = open(out_path).read() + open(err_path).read()
    kept = [line for line in printed.splitlines() if not VIRTUAL_GPU_LOG.match(line)]
    if kept:
        print("FAIL: a normal start printed:\n" + "\n".join(kept), file=sys.stderr)
        return 1
    print("PASS: quiet start, news pane, About on F1, Visit Site shows the front page")
    return 0


if __name__ == "__main__":
    sys.exit(main())
