#!/usr/bin/env python3
"""The built brisklet with its web engine library missing or damaged, on a private desktop (Xvfb,
openbox), installed as a package installs it (bin/brisklet, libexec/brisklet/): it says on stderr
what is wrong with which library, its window comes up all the same, and Generate and Grab Code
still put the script block on the clipboard. Damaged: the library cut to 4 KiB and to 64 KiB, as
an interrupted upgrade or a full disk leaves it, and a FIFO in its place. Leaves a screenshot
when a step fails.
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


def use_the_program(env, program, err_path, library, problem):
    def window():
        if program.poll() is not None:
            raise Failed(f"brisklet ended with code {program.returncode}")
        found = xdotool(env, "search", "--onlyvisible", "--name", GENERATOR)
        return found[0] if found else None

    generator = wait_for("generator window", window, WINDOW_TIMEOUT)
    message = f"brisklet: The web engine library {library} {problem}"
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


def cut_to(size):
    def make(built, library):
        with open(built, "rb") as whole, open(library, "wb") as cut:
            cut.write(whole.read(size))
    return make


def fifo(built, library):
    os.mkfifo(library)


# name, how the library is left in libexec/brisklet (None: not there), what the program says
CASES = (
    ("missing", None, "is missing"),
    ("cut_to_4_KiB", cut_to(4 * 1024), "is damaged"),
    ("cut_to_64_KiB", cut_to(64 * 1024), "is damaged"),
    ("fifo", fifo, "is damaged"),
)


def run_case(desktop, binary, outdir, name, leave, problem):
    with tempfile.TemporaryDirectory() as home:
        # The program alone in its folder: no engine library beside it, and in ../libexec/brisklet
        # the case's library or none.
        folder = os.path.join(home, "bin")
        os.mkdir(folder)
        program_path = os.path.join(folder, "brisklet")
        shutil.copy2(binary, program_path)
        library = os.path.join(home, "libexec", "brisklet", "brisklet-web-engine.so")
        if leave is not None:
            os.makedirs(os.path.dirname(library))
            leave(os.path.join(os.path.dirname(binary), "brisklet-web-engine.so"), library)
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = desktop.environment(HOME=home, XDG_RUNTIME_DIR=runtime)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        err_path = os.path.join(home, "err")
        with open(err_path, "w") as err:
            program = subprocess.Popen([program_path], env=env, stdout=subprocess.DEVNULL,
                                       stderr=err, start_new_session=True)
        try:
            use_the_program(env, program, err_path, library, problem)
            desktop.screenshot(os.path.join(outdir, f"without_engine-{name}.png"))
        except (Failed, subprocess.TimeoutExpired) as error:
            shot = os.path.join(outdir, f"without_engine-{name}-failed.png")
            desktop.screenshot(shot)
            print(f"FAIL {name}: {error} (screenshot {shot})", file=sys.stderr)
            print(open(err_path).read(), file=sys.stderr)
            return False
        finally:
            program.terminate()
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait(timeout=10)
    print(f"PASS {name}: the window works and says the library {problem}")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*", default=[name for name, _, _ in CASES])
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    failed = []
    with Desktop(window_manager=True) as desktop:
        for name, leave, problem in CASES:
            if name in args.cases and not run_case(desktop, args.binary, args.outdir, name, leave,
                                                   problem):
                failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
