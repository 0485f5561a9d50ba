#!/usr/bin/env python3
"""The built brisklet's windows where a user sees them: under openbox on a private Xvfb of
1280x1024, at scale factors 1, 1.5 and 2, with AT-SPI telling where each control lies.

`controls_and_places_at_<scale>`: every control of the generator window, of the closers window
(Close Codes) and of the browser window (Visit Site) lies inside its window's client area; each
new window lies inside the screen's available area and covers no title bar of the others.
`hint_leaves_with_its_control`: a balloon hint that shows under the pointer goes away, or goes
along, when its window is moved or maximised.
"""

import argparse
import os
import re
import subprocess
import sys
import time

from assistive import (
    CLOSERS_CAPTION,
    GENERATOR_CAPTION,
    CaseFailed,
    Program,
    wait_for,
)
from x11 import request_maximise

SCALES = {"1": "1", "1_5": "1.5", "2": "2"}
# Roles that are no control: the window itself, and what only shows while a menu is open.
NOT_CONTROLS = {"frame", "tool tip", "menu", "popup menu", "window"}


def geometry(program, window):
    """The client area's place and size on the screen, in the screen's pixels."""
    out = program.run("xwininfo", "-id", window)
    value = {key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


def frame_of(program, window):
    """The outer place and size, frame included, and the height of the title bar."""
    x, y, width, height = geometry(program, window)
    out = program.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    extents = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    left, right, top, bottom = map(int, extents.groups()) if extents else (0, 0, 0, 0)
    return (x - left, y - top, width + left + right, height + top + bottom), top


def work_area(program):
    out = program.run("xprop", "-root", "_NET_WORKAREA")
    return tuple(int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])[:4])


def inside(inner, outer, slack=0):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack
            and inner[0] + inner[2] <= outer[0] + outer[2] + slack
            and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3]
            and b[1] < a[1] + a[3])


def extents(program, node):
    box = node.queryComponent().getExtents(program.pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def controls_cut_off(program, node, client):
    """The shown controls under the window's node that reach outside its client area."""
    # Qt gives AT-SPI places in its own pixels, the screen's divided by the scale factor; one
    # pixel of the screen is left to rounding.
    scale = float(program.extra_environment.get("QT_SCALE_FACTOR", "1"))
    client = tuple(v / scale for v in client)
    cut = []
    for child in program.descendants(node):
        if child.getRoleName() in NOT_CONTROLS or not program.showing(child):
            continue
        try:
            place = extents(program, child)
        except NotImplementedError:
            continue  # a part with no place of its own, such as a text's caret
        if place[2] > 0 and place[3] > 0 and not inside(place, client, 1 / scale):
            cut.append(f"{child.getRoleName()} {child.name!r} at {place}")
    return cut


def program_windows(program):
    out = subprocess_out(program, "xdotool", "search", "--onlyvisible", "--pid",
                         str(program.process.pid), "--name", ".")
    return out.split()


def subprocess_out(program, *args):
    try:
        return program.run(*args)
    except CaseFailed:
        return ""  # xdotool says nothing found with an error


def window_faults(program, node, window, what, known):
    """What is wrong with the window: controls outside its client area; if it is new, a frame
    outside the available area or over another window's title bar."""
    faults = []
    client = geometry(program, window)
    cut = controls_cut_off(program, node, client)
    if cut:
        faults.append(f"the {what} cuts off {cut} (client area {client} on the screen)")
    frame, _ = frame_of(program, window)
    area = work_area(program)
    if not inside(frame, area):
        faults.append(f"the {what}'s frame {frame} is not inside the available area {area}")
    for other, other_what in known:
        other_frame, title = frame_of(program, other)
        bar = (other_frame[0], other_frame[1], other_frame[2], title)
        if title > 0 and overlap(frame, bar):
            faults.append(f"the {what} ({frame}) covers the title bar {bar} of the {other_what}")
    return faults


def case_controls_and_places(program):
    generator = program.frame(GENERATOR_CAPTION)
    generator_id = program.window_id(GENERATOR_CAPTION)
    faults = window_faults(program, generator, generator_id, "generator window", [])
    known = [(generator_id, "generator window")]

    program.act(program.find(generator, "push button", "Close Codes"), "Press")
    closers = program.frame(CLOSERS_CAPTION)
    closers_id = wait_for("the closers window", lambda: program.window_id(CLOSERS_CAPTION))
    time.sleep(1)  # framed and laid out
    faults += window_faults(program, closers, closers_id, "closers window", known)
    known.append((closers_id, "closers window"))

    before = set(program_windows(program))
    program.act(program.find(generator, "push button", "Visit Site"), "Press")
    site_id = wait_for("the browser window",
                       lambda: next((w for w in program_windows(program) if w not in before),
                                    None), 60)
    time.sleep(2)  # framed, its page loaded
    site = wait_for("the browser window in the tree", lambda: next(
        (f for f in program.frames() if f is not None and program.showing(f)
         and f.name not in (GENERATOR_CAPTION, CLOSERS_CAPTION)), None))
    faults += window_faults(program, site, site_id, "browser window", known)
    # The three windows as a user sees them, to look at.
    program.desktop.screenshot(os.path.join(program.outdir, program.name + ".png"))
    if faults:
        raise CaseFailed("; ".join(faults))


def tip_windows(program):
    """The program's shown tooltip windows and their places."""
    shown = []
    for window in program_windows(program) + tooltip_candidates(program):
        kind = subprocess_out(program, "xprop", "-id", window, "_NET_WM_WINDOW_TYPE")
        if "TOOLTIP" in kind:
            shown.append((window, geometry(program, window)[:2]))
    return shown


def tooltip_candidates(program):
    # A tooltip window has no name, which `--name .` leaves out.
    return subprocess_out(program, "xdotool", "search", "--onlyvisible", "--pid",
                          str(program.process.pid), "--class", ".").split()


def case_hint_leaves_with_its_control(program):
    generator = program.frame(GENERATOR_CAPTION)
    generator_id = program.window_id(GENERATOR_CAPTION)
    for change in ("moved", "maximised"):
        if change == "maximised":
            program.run("xdotool", "windowmove", generator_id, "200", "150")
            time.sleep(1)
        x, y, width, height = extents(program, program.find(generator, "push button", "Generate"))
        program.run("xdotool", "mousemove", str(x + width // 2), str(y + height // 2))
        tips = wait_for("the hint of Generate", lambda: tip_windows(program))
        tip, place = tips[0]
        if change == "moved":
            # Less than half the button: the pointer stays on it, and no Leave comes.
            program.run("xdotool", "windowmove", "--relative", generator_id, "20", "8")
        else:
            request_maximise(program.desktop.display, generator_id)
        time.sleep(1.5)
        program.desktop.screenshot(os.path.join(program.outdir, f"{program.name}-{change}.png"))
        now = extents(program, program.find(generator, "push button", "Generate"))
        shift = (now[0] - x, now[1] - y)
        for shown, at in tip_windows(program):
            if shown == tip and (at[0] - place[0], at[1] - place[1]) != shift:
                raise CaseFailed(f"the window {change}, Generate moved by {shift}, and its hint "
                                 f"stayed at {at} (it was at {place})")
        program.run("xdotool", "mousemove", "1279", "1023")
        time.sleep(0.5)


CASES = {f"controls_and_places_at_{name}": case_controls_and_places for name in SCALES}
CASES["hint_leaves_with_its_control"] = case_hint_leaves_with_its_control


def main():
    """Runs the named cases (all by default), each in a process of its own as pyatspi needs, the
    scale cases with their scale factor; 1 if any failed."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*", default=list(CASES))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    if len(args.cases) == 1:
        name = args.cases[0]
        scale = next((v for k, v in SCALES.items() if name.endswith("_at_" + k)), "1")
        try:
            with Program(args.binary, args.outdir, "window_places_" + name,
                         extra_environment={"QT_SCALE_FACTOR": scale}) as program:
                CASES[name](program)
        except (CaseFailed, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}", file=sys.stderr)
            return 1
        print(f"PASS {name}")
        return 0
    failed = [name for name in args.cases
              if subprocess.run([sys.executable, sys.argv[0], "--binary", args.binary,
                                 "--outdir", args.outdir, name], timeout=600).returncode != 0]
    print(f"{len(args.cases) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
