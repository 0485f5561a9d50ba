#!/usr/bin/env python3
"""End-to-end cases of the built brisklet on a desktop with a window manager (openbox), and some
of them on a bare X server as well: what only a real desktop shows.

- Resizing a window by one pixel and back gives every control back, pixel for pixel (both
  windows).
- Full Screen gives the window manager's full-screen state, covering the screen; the size and
  place of the demonstration window are those of its frame.
- The program ends, web engine processes and all, when its last window goes, in every order of
  closing; and it says nothing about pages left behind as it ends.
- The launch menu's window is typed as a pop-up menu, for window managers and compositors.
- At a scale factor of 2 the window lies inside the screen's available area; a window cannot be
  dragged smaller than its design, where every caption still fits.

Every wait is bounded; every process started here is ended; a failing case leaves a screenshot.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from desktop import Desktop
from run_e2e import (
    CAPTION_PREFIX,
    CLOSERS_CAPTION,
    CONTROLS,
    STEP_TIMEOUT,
    TWIPS_PER_PIXEL,
    WINDOW_TIMEOUT,
    CaseFailed,
    run,
    wait_for,
)
from x11 import close_window, request_full_screen

CLOSERS_BUTTONS = {"cmdCloseWindow": (6720, 2640, 1575, 375)}
# Frame2's place plus the box's own, clicked on the box itself.
FULL_SCREEN_BOX = ((1800 + 120) / TWIPS_PER_PIXEL + 8, (1560 + 1320 + 255 / 2) / TWIPS_PER_PIXEL)
DEMO_TITLE = "about:blank"
END_TIMEOUT = 20
PROFILE_WARNING = "Release of profile requested"
SCREEN = (1280, 1024)
# The generator window's designed client area, in pixels at 96 DPI.
GENERATOR_CLIENT = (7425 / TWIPS_PER_PIXEL, 8550 / TWIPS_PER_PIXEL)


class Program:
    """The real program on a private desktop, in a session of its own so that its web engine
    processes can be found and ended with it."""

    def __init__(self, binary, outdir, name, window_manager=True, **environment):
        self.outdir = outdir
        self.name = name
        self.window_manager = window_manager
        # A session bus as on every desktop: without one, the program's first use of D-Bus would
        # start a bus of its own that outlives it.
        self.desktop = Desktop(window_manager=window_manager, session_bus=True,
                               screen=f"{SCREEN[0]}x{SCREEN[1]}x24")
        self.process = None
        self.log = None
        try:
            self.env = self.desktop.environment(**environment)
            if os.geteuid() == 0:
                self.env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            self.log_path = os.path.join(outdir, f"{name}.log")
            self.log = open(self.log_path, "w")
            self.process = subprocess.Popen([binary], env=self.env, stdout=self.log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
            self.generator = wait_for("the generator window",
                                      lambda: self.find("^" + re.escape(CAPTION_PREFIX)),
                                      WINDOW_TIMEOUT)
            time.sleep(1.5)  # the first layout, the news pane and the window manager's placing
            self.park_pointer()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            path = os.path.join(self.outdir, f"{self.name}-failed.png")
            self.desktop.screenshot(path)
            print(f"screenshot kept: {path}", file=sys.stderr)
        self.end()
        if self.log is not None:
            self.log.close()
        self.desktop.close()
        return False

    def end(self):
        if self.process is None:
            return
        for pid in self.session_processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.process.poll() is None:
            self.process.wait(timeout=STEP_TIMEOUT)

    def session_processes(self):
        """Every process still running in the program's session: the program and its web
        engine processes."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            # After the name: state, ppid, pgrp, session.
            if int(fields[3]) == self.process.pid and fields[0] != "Z":
                found.append(int(entry))
        return found

    def find(self, pattern):
        if self.process.poll() is not None:
            raise CaseFailed(f"brisklet ended early with code {self.process.returncode}")
        out = run(["xdotool", "search", "--onlyvisible", "--name", pattern], self.env,
                  check=False)
        ids = out.split()
        return ids[-1] if ids else None

    def wait_for_window(self, title):
        return wait_for(title, lambda: self.find("^" + re.escape(title) + "$"), STEP_TIMEOUT)

    def wait_for_new_window(self, known):
        """A shown window of the program that is none of known."""
        def probe():
            out = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                       "--name", "."], self.env, check=False)
            new = [w for w in out.split() if w not in known]
            return new[-1] if new else None
        return wait_for("a new window", probe, STEP_TIMEOUT)

    def park_pointer(self):
        # Away from every control, so that no hint balloon lies over a window.
        run(["xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1)], self.env)
        time.sleep(0.3)

    def click_at(self, window, x, y):
        if self.window_manager:
            run(["xdotool", "windowactivate", "--sync", window], self.env, check=False)
        else:
            run(["xdotool", "windowraise", window], self.env)
        run(["xdotool", "mousemove", "--window", window, str(round(x)), str(round(y))], self.env)
        run(["xdotool", "click", "1"], self.env)
        time.sleep(0.5)

    def click(self, window, place, scale=1):
        left, top, width, height = place
        self.click_at(window, (left + width / 2) / TWIPS_PER_PIXEL * scale,
                      (top + height / 2) / TWIPS_PER_PIXEL * scale)

    def geometry(self, window):
        """The client area's place and size on the screen."""
        out = run(["xwininfo", "-id", window], self.env)
        value = {key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                             "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def frame(self, window):
        """The window's outer place and size, frame included, as the window manager drew it."""
        x, y, width, height = self.geometry(window)
        out = run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], self.env, check=False)
        extents = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = map(int, extents.groups()) if extents else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def states(self, window):
        return run(["xprop", "-id", window, "_NET_WM_STATE"], self.env, check=False)

    def screenshot(self, window, path):
        run(["import", "-display", self.desktop.display, "-window", window, path], self.env)

    def changed_pixels(self, first, second):
        result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        try:
            return int(float(result.stderr.split()[0]))
        except (IndexError, ValueError):
            raise CaseFailed(f"compare failed: {result.stderr.strip()}")

    def wait_for_end(self):
        deadline = time.monotonic() + END_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None and not self.session_processes():
                return
            time.sleep(0.2)
        left = self.session_processes()
        raise CaseFailed(f"the program is still running ({len(left)} processes) "
                         f"{END_TIMEOUT} s after its last window went")

    def output(self):
        self.log.flush()
        with open(self.log_path) as log:
            return log.read()


def resize_and_back_leaves_no_pixel_changed(program, window, what):
    x, y, width, height = program.geometry(window)
    with tempfile.TemporaryDirectory() as folder:
        before = os.path.join(folder, "before.png")
        after = os.path.join(folder, "after.png")
        program.screenshot(window, before)
        run(["xdotool", "windowsize", window, str(width + 1), str(height)], program.env)
        time.sleep(0.7)
        run(["xdotool", "windowsize", window, str(width), str(height)], program.env)
        time.sleep(0.7)
        if program.geometry(window)[2:] != (width, height):
            raise CaseFailed(f"{what} did not come back to {width}x{height}")
        # A text caret blinks: the two pictures agree within a few tries, or never.
        changed = None
        for _ in range(6):
            program.screenshot(window, after)
            changed = program.changed_pixels(before, after)
            if changed == 0:
                return
            time.sleep(0.3)
        kept = os.path.join(program.outdir, f"{program.name}-{what.replace(' ', '_')}-after.png")
        os.replace(after, kept)
        raise CaseFailed(f"{what}: {changed} pixels differ after resizing by 1 px and back "
                         f"(picture kept: {kept})")


def case_resize_and_back(binary, outdir, window_manager):
    name = "resize_and_back_" + ("openbox" if window_manager else "bare")
    with Program(binary, outdir, name, window_manager=window_manager) as program:
        resize_and_back_leaves_no_pixel_changed(program, program.generator, "generator window")
        program.click(program.generator, CONTROLS["cmdCloseCodes"])
        closers = program.wait_for_window(CLOSERS_CAPTION)
        time.sleep(1)
        program.park_pointer()
        resize_and_back_leaves_no_pixel_changed(program, closers, "closers window")


def case_full_screen_covers_the_screen(binary, outdir):
    # The defaults leave Resizable unticked: full screen must not depend on it.
    with Program(binary, outdir, "full_screen") as program:
        program.click_at(program.generator, *FULL_SCREEN_BOX)
        program.click(program.generator, CONTROLS["cmdBuildcode"])
        demo = program.wait_for_window(DEMO_TITLE)
        time.sleep(1.5)
        if "_NET_WM_STATE_FULLSCREEN" not in program.states(demo):
            raise CaseFailed(f"the demonstration window is not full screen: "
                             f"{program.states(demo).strip()}")
        if program.frame(demo) != (0, 0, *SCREEN):
            raise CaseFailed(f"the demonstration window covers {program.frame(demo)}, "
                             f"not the screen")


def case_size_and_place_are_the_frame(binary, outdir):
    with Program(binary, outdir, "size_and_place") as program:
        # Width 420, Height 360 and no place: the frame's size.
        program.click(program.generator, CONTROLS["cmdVisitSite"])
        site = program.wait_for_new_window({program.generator})
        time.sleep(1.5)
        if program.frame(site)[2:] != (420, 360):
            raise CaseFailed(f"Visit Site's window has a frame of {program.frame(site)[2:]}, "
                             f"expected (420, 360)")
        # Width 300, Height 400, Top 100, Left 100: the frame's size and place.
        program.click(program.generator, CONTROLS["cmdBuildcode"])
        demo = program.wait_for_new_window({program.generator, site})
        time.sleep(1.5)
        if program.frame(demo) != (100, 100, 300, 400):
            raise CaseFailed(f"Generate's window has its frame at {program.frame(demo)}, "
                             f"expected (100, 100, 300, 400)")
        # Not resizable, and yet the window manager may put it in full screen.
        request_full_screen(program.desktop.display, demo)
        time.sleep(1.5)
        if program.frame(demo) != (0, 0, *SCREEN):
            raise CaseFailed(f"asked for full screen, the window covers {program.frame(demo)}")


# Each order of closing, as steps: a command of the program, a button or a close by the frame.
CLOSING_ORDERS = {
    "codes_generator_closers_button": ["open closers", "frame generator", "button closers"],
    "codes_generator_closers_frame": ["open closers", "frame generator", "frame closers"],
    "codes_closers_button_generator": ["open closers", "button closers", "frame generator"],
    "generate_generator_demo": ["generate", "frame generator", "frame demo"],
    "generate_demo_generator": ["generate", "frame demo", "frame generator"],
    "generate_codes_close": ["generate", "open closers", "close"],
}


def case_closing_order(binary, outdir, order, window_manager=True):
    with Program(binary, outdir, "closing_" + order, window_manager=window_manager) as program:
        windows = {"generator": program.generator}
        for step in CLOSING_ORDERS[order]:
            if step == "open closers":
                program.click(program.generator, CONTROLS["cmdCloseCodes"])
                windows["closers"] = program.wait_for_window(CLOSERS_CAPTION)
            elif step == "generate":
                program.click(program.generator, CONTROLS["cmdBuildcode"])
                windows["demo"] = program.wait_for_window(DEMO_TITLE)
            elif step == "close":
                program.click(program.generator, CONTROLS["cmdClose"])
            elif step == "button closers":
                program.click(windows["closers"], CLOSERS_BUTTONS["cmdCloseWindow"])
            elif step.startswith("frame "):
                close_window(program.desktop.display, windows[step[len("frame "):]])
            time.sleep(1)
        program.wait_for_end()
        if PROFILE_WARNING in program.output():
            raise CaseFailed(f"the program warned as it ended: {PROFILE_WARNING} ...")


def case_launch_menu_is_a_popup_menu(binary, outdir):
    with Program(binary, outdir, "launch_menu_type") as program:
        program.click(program.generator, CONTROLS["txtLaunchfromLink"])

        def transient_for_generator():
            # The program's controls have X windows of their own too: the menu is the shown
            # window that belongs to the generator window.
            out = run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                       ""], program.env, check=False)
            for window in out.split():
                owner = run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], program.env,
                            check=False)
                found = re.search(r"# (0x[0-9a-f]+)", owner)
                if found and int(found.group(1), 16) == int(program.generator):
                    return window
            return None
        menu = wait_for("the launch menu", transient_for_generator, STEP_TIMEOUT)
        kind = run(["xprop", "-id", menu, "_NET_WM_WINDOW_TYPE"], program.env, check=False)
        # The first type is the one a window manager or compositor goes by.
        if "= _NET_WM_WINDOW_TYPE_POPUP_MENU" not in kind:
            raise CaseFailed(f"the launch menu's window is typed {kind.strip()}, not as a "
                             f"pop-up menu")


def case_inside_the_screen_at_scale_2(binary, outdir):
    with Program(binary, outdir, "scale_2", QT_SCALE_FACTOR="2") as program:
        out = run(["xprop", "-root", "_NET_WORKAREA"], program.env)
        area = tuple(int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])[:4])
        x, y, width, height = program.frame(program.generator)
        if x < area[0] or y < area[1] or x + width > area[0] + area[2] or \
                y + height > area[1] + area[3]:
            raise CaseFailed(f"the generator window's frame {(x, y, width, height)} is not "
                             f"inside the available area {area}")


def case_smallest_size_is_readable(binary, outdir):
    with Program(binary, outdir, "smallest_size") as program:
        run(["xdotool", "windowsize", program.generator, "120", "100"], program.env)
        time.sleep(1)
        width, height = program.geometry(program.generator)[2:]
        if width < GENERATOR_CLIENT[0] or height < GENERATOR_CLIENT[1]:
            raise CaseFailed(f"the generator window shrank to {width}x{height}")


def cases():
    all_cases = {
        "resize_and_back_openbox": lambda b, o: case_resize_and_back(b, o, True),
        "resize_and_back_bare": lambda b, o: case_resize_and_back(b, o, False),
        "full_screen_covers_the_screen": case_full_screen_covers_the_screen,
        "size_and_place_are_the_frame": case_size_and_place_are_the_frame,
        "launch_menu_is_a_popup_menu": case_launch_menu_is_a_popup_menu,
        "inside_the_screen_at_scale_2": case_inside_the_screen_at_scale_2,
        "smallest_size_is_readable": case_smallest_size_is_readable,
    }
    for order in CLOSING_ORDERS:
        all_cases["closing_" + order] = lambda b, o, order=order: case_closing_order(b, o, order)
    # Without a window manager the program itself must still end.
    all_cases["closing_codes_generator_closers_button_bare"] = (
        lambda b, o: case_closing_order(b, o, "codes_generator_closers_button", False))
    return all_cases


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    known = cases()
    failed = []
    for name in args.cases or list(known):
        try:
            known[name](args.binary, args.outdir)
            print(f"PASS {name}", flush=True)
        except (CaseFailed, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}", file=sys.stderr, flush=True)
            failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
