#!/usr/bin/env python3
"""The built brisklet with its web engine library missing, on a private desktop (Xvfb, openbox):
it says on stderr which library is missing, its window comes up all the same, and Generate and
Grab Code still put the script block on the clipboard. Leaves a screenshot when a step fails.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop  # noqa: E402

GENERATOR = "^Tova Popup Generator - By: "
BUILD_CODE = (120, 4800, 1215, 375)  # twips from the client origin
COPY_CODE = (1560, 4800, 1215, 375)
TWIPS_PER_PIXEL = 15
WINDOW_TIMEOUT = 90
STEP_TIMEOUT = 20


class Failed(Exception):
    pass


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                          timeout=STEP_TIMEOUT).stdout.split()


def wait_for(what, check, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.3)
    raise Failed(f"no {what} within {timeout} s")


def click(env, window, rect):
    left, top, width, height = rect
    xdotool(env, "mousemove", "--window", window, str(round((left + width / 2) / TWIPS_PER_PIXEL)),
            str(round((top + height / 2) / TWIPS_PER_PIXEL)))
    xdotool(env, "click", "1")
    time.sleep(0.5)


def clipboard(env):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=env,
                            capture_output=True, timeout=STEP_TIMEOUT)
    return result.stdout.decode("utf-8") if result.returncode == 0 else ""


def use_the_program(env, program, err_path, library):
    def window():
        if program.poll() is not None:
            raise Failed(f"brisklet ended with code {program.returncode}")
        found = xdotool(env, "search", "--onlyvisible", "--name", GENERATOR)
        return found[0] if found else None

    generator = wait_for("generator window", window, WINDOW_TIMEOUT)
    message = f"brisklet: The web engine library {library} is missing"
    wait_for("message on stderr", lambda: message in open(err_path).read())
    xdotool(env, "windowactivate", "--sync", generator)
    click(env, generator, BUILD_CODE)
    click(env, generator, COPY_CODE)
    copied = [""]

    def script_copied():
        copied[0] = clipboard(env)
        return "<script" in copied[0] and "tovaPopup" in copied[0]

    try:
        wait_for("script block on the clipboard", script_copied)
    except Failed:
        raise Failed(f"the clipboard holds {copied[0]!r}")
    if program.poll() is not None:
        raise Failed(f"brisklet ended with code {program.returncode}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    with Desktop(window_manager=True) as desktop, tempfile.TemporaryDirectory() as home:
        # The program alone in a folder: no engine library beside it nor in ../libexec/brisklet.
        folder = os.path.join(home, "bin")
        os.mkdir(folder)
        binary = os.path.join(folder, "brisklet")
        shutil.copy2(args.binary, binary)
        library = os.path.join(home, "libexec", "brisklet", "brisklet-web-engine.so")
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = desktop.environment(HOME=home, XDG_RUNTIME_DIR=runtime)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        err_path = os.path.join(home, "err")
        with open(err_path, "w") as err:
            program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=err,
                                       start_new_session=True)
        try:
            use_the_program(env, program, err_path, library)
            desktop.screenshot(os.path.join(args.outdir, "without_engine.png"))
        except (Failed, subprocess.TimeoutExpired) as error:
            shot = os.path.join(args.outdir, "without_engine-failed.png")
            desktop.screenshot(shot)
            print(f"FAIL: {error} (screenshot {shot})", file=sys.stderr)
            print(open(err_path).read(), file=sys.stderr)
            return 1
        finally:
            program.terminate()
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait(timeout=10)
    print("PASS: without the engine library the window works and says what is missing")
    return 0


if __name__ == "__main__":
    sys.exit(main())
