#!/usr/bin/env python3
"""The window manager closes the generator window while its launch menu is open, under openbox
on a private Xvfb: the built brisklet (the sanitized build in the sanitized run) opens the menu
from a click on "Select Launch Method", openbox is asked to close the window (as its close button,
a taskbar or a logout asks), the user dismisses the menu, and the program goes on or ends
cleanly: no crash, no memory report, no read of a freed object.

`alone`: the generator window is the only window, so the program ends with it. `with_closers`:
the closers window stays open and keeps working until it is closed in turn.
"""

import sys
import time

from assistive import CLOSERS_CAPTION, GENERATOR_CAPTION, CaseFailed, run_cases, wait_for

TWIPS_PER_PIXEL = 15
LINK = (120, 6960, 1935, 240)
CLOSE_CODES = (5880, 4800, 1335, 375)
CLOSE_WINDOW = (6720, 2640, 1575, 375)  # in the closers window
# What a freed object read by Qt or our code leaves in the output.
FAULT_SIGNS = ("AddressSanitizer", "runtime error:", "cannot be in a different thread")


def click(program, window, place):
    left, top, width, height = place
    x = round((left + width / 2) / TWIPS_PER_PIXEL)
    y = round((top + height / 2) / TWIPS_PER_PIXEL)
    program.run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")
    time.sleep(0.7)


def close_while_menu_open(program):
    window = program.window_id(GENERATOR_CAPTION)
    program.run("xdotool", "windowactivate", "--sync", window)
    click(program, window, LINK)
    program.run("wmctrl", "-c", GENERATOR_CAPTION)
    time.sleep(1)
    program.keys("Escape")


def check_output(program):
    output = program.output()
    for sign in FAULT_SIGNS:
        if sign in output:
            raise CaseFailed(f"the program's output shows {sign!r}:\n{output[-3000:]}")


def case_alone(program):
    close_while_menu_open(program)
    code = program.wait_for_exit()
    check_output(program)
    if code != 0:
        raise CaseFailed(f"the program ended with code {code}")


def case_with_closers(program):
    click(program, program.window_id(GENERATOR_CAPTION), CLOSE_CODES)
    closers = wait_for("the closers window", lambda: program.window_id(CLOSERS_CAPTION))
    close_while_menu_open(program)
    wait_for("the generator window to close",
             lambda: program.window_id(GENERATOR_CAPTION) is None)
    program.run("xdotool", "windowactivate", "--sync", closers)
    click(program, closers, CLOSE_WINDOW)
    # That was the program's last window, so the program ends with it (the lifetime cases check
    # that it does); here it must only not have crashed on the way.
    def closed():
        try:
            return program.window_id(CLOSERS_CAPTION) is None
        except CaseFailed:  # the program has ended
            return True

    wait_for("the closers window to close", closed)
    time.sleep(1)
    if program.process.poll() not in (None, 0):
        raise CaseFailed(f"the program ended with code {program.process.returncode}")
    check_output(program)


CASES = {"alone": case_alone, "with_closers": case_with_closers}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__, assistive=False))
