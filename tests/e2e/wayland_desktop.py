#!/usr/bin/env python3
"""End-to-end cases of the built brisklet as a native Wayland client under headless compositors
(sway, mutter, KWin) and, on sway, through XWayland. Controls are read through AT-SPI in
window-relative pixels (Wayland tells a client no screen places); the window's size comes from
the compositor where it says (swaymsg on sway) and from the program's own frame otherwise.

- The windows come up at the client size the program asks for (at least the designed one, and
  enough for every control), with every control at its designed place; the program prints
  nothing as it starts.
- Resizing by one step and back gives every control its place back (a pixel on sway and KWin,
  which resize windows on request; 10 pixels on mutter, through its keyboard resize).
- Full Screen gives a demonstration window that fills the output.
- The demonstration window's Top and Left, which a Wayland client cannot give, are said once.
- The launch menu, opened from the keyboard, is a pop-up of the window (no window of its own;
  where the compositor lists windows: sway, KWin) and picks its item.
- Grab Code puts the script on the Wayland clipboard; a paste works; a paste of an empty
  clipboard breaks nothing.
- Every closing order ends the program with nothing left.
- At output scale 2 every window lies inside the output.
- A balloon hint shown under the pointer goes away as its window is maximised (KWin only: the
  one pointer driven from outside here).
- The keyboard walk and the AT-SPI walk of the X11 tier.

Each case runs where the compositor lets it (see CASES): keys on all three; resizing, focusing
and closing from outside on sway and KWin, and on mutter through its own keys.
"""

import os
import subprocess
import sys
import time

import atspi_walk
import keyboard_walk
from assistive import CLOSERS_CAPTION, GENERATOR_CAPTION, STEP_TIMEOUT, CaseFailed, wait_for
from run_e2e import CLOSERS_CONTROLS, CONTROLS, TWIPS_PER_PIXEL
from wayland import OUTPUT, Compositor, WaylandProgram, run_cases
from window_manager import CLOSERS_BUTTONS, CLOSING_ORDERS, GENERATOR_CLIENT

# The controls of the end-to-end tables as AT-SPI names them (role, name).
ACCESSIBLE = {
    "cmdBuildcode": ("push button", "Generate"),
    "cmdCopycode": ("push button", "Grab Code"),
    "cmdReset": ("push button", "Reset"),
    "txtHTML": ("text", "Generated script"),
    "txtLaunchfromLink": ("link", "Select Launch Method"),
    "txtLaunchcode": ("text", "Launch code"),
    "cmdCloseCodes": ("push button", "Close Codes"),
    "cmdCheck": ("push button", "Check in Browsers"),
    "cmdVisitSite": ("push button", "Visit Site"),
    "cmdClose": ("push button", "Close"),
    "chkCloseWindow": ("check box", "Close Window Link"),
    "chkClosewindowbtn": ("check box", "Close Window Button"),
    "chkCloseTimer": ("check box", "Close Window Timer"),
    "chkWindowImage": ("check box", "Image to close a Link"),
    "chkWindowAnywhere": ("check box", "Click Anywhere to Close a Popup"),
    "cmdCopyCode1": ("push button", "Grab Text"),
    "txtHTML1": ("text", "Snippet"),
    "cmdCloseWindow": ("push button", "Close Window"),
}
SCRIPT_START = "<script language='javascript'>"
END_TIMEOUT = 20
# The closers window's designed client area, in pixels at 96 DPI.
CLOSERS_CLIENT = (round(8535 / TWIPS_PER_PIXEL), round(6435 / TWIPS_PER_PIXEL))


def pixels(place):
    return tuple(round(value / TWIPS_PER_PIXEL) for value in place)


def start(binary, outdir, name, compositor, **options):
    return WaylandProgram(binary, outdir, f"{name}-{compositor}", compositor, **options)


def sway_view(program, caption):
    views = [view for view in program.compositor.windows() if view["name"] == caption]
    if not views:
        raise CaseFailed(f"sway shows no window {caption!r}")
    return views[0]


def client_size(program, caption):
    """The window's client size as the compositor has it (sway), or as the program's frame
    reports it where the compositor has no way to ask."""
    if program.kind == "sway":
        rect = sway_view(program, caption)["window_rect"]
        return (rect["width"], rect["height"])
    return program.extents(program.frame(caption))[2:]


def size_faults(program, caption, designed):
    """What is wrong with the window's client size: smaller than designed, not the size the
    program asked for (sway keeps that as the view's geometry), or too small for a control."""
    size = client_size(program, caption)
    faults = []
    if size[0] < designed[0] or size[1] < designed[1]:
        faults.append(f"{caption!r} came up at {size}, smaller than designed {designed}")
    if program.kind == "sway":
        asked = sway_view(program, caption)["geometry"]
        if size != (asked["width"], asked["height"]):
            faults.append(f"sway gave {caption!r} {size}, the program asked for "
                          f"{(asked['width'], asked['height'])}")
    frame = program.frame(caption)
    for node in program.descendants(frame):
        place = program.extents(node, frame) if program.showing(node) else None
        if place and place[2] > 0 and (place[0] + place[2] > size[0]
                                        or place[1] + place[3] > size[1]):
            faults.append(f"{node.getRoleName()} {node.name!r} at {place} runs past the "
                          f"client area {size}")
    return faults


def misplaced(program, frame, table):
    wrong = []
    for name, place in table.items():
        role, accessible = ACCESSIBLE[name]
        got = program.extents(program.find(frame, role, accessible), frame)
        want = pixels(place)
        if role == "check box":
            # A check box's accessible extent is its box and caption, centred in the height
            # designed: its left end is the designed one, and it lies inside the design.
            inside = (got[1] >= want[1] and got[0] + got[2] <= want[0] + want[2]
                      and got[1] + got[3] <= want[1] + want[3])
            got, want = (got[0], inside), (want[0], True)
        if got != want:
            wrong.append(f"{name} at {got}, designed {want}")
    return wrong


def case_designed_size(binary, outdir, compositor, xwayland=False):
    with start(binary, outdir, "designed_size" + ("_xwayland" if xwayland else ""), compositor,
               xwayland=xwayland) as program:
        # Started from a terminal, it prints nothing: no warning of Qt's either.
        if program.output():
            raise CaseFailed(f"the program printed at start:\n{program.output()}")
        wrong = size_faults(program, GENERATOR_CAPTION, tuple(round(v) for v in GENERATOR_CLIENT))
        wrong += misplaced(program, program.frame(GENERATOR_CAPTION), CONTROLS)
        program.act(program.find(program.frame(GENERATOR_CAPTION), "push button",
                                 "Close Codes"), "Press")
        closers = program.frame(CLOSERS_CAPTION)
        wrong += size_faults(program, CLOSERS_CAPTION, CLOSERS_CLIENT)
        wrong += misplaced(program, closers, {**CLOSERS_CONTROLS, **CLOSERS_BUTTONS})
        if wrong:
            raise CaseFailed("; ".join(wrong))
        keep_screenshot(program, "designed_size")


def keep_screenshot(program, what):
    path = os.path.join(program.outdir, f"{what}-{program.kind}.png")
    program.compositor.screenshot(path)


def every_extent(program, frame):
    return [(node.getRoleName(), node.name, program.extents(node, frame))
            for node in program.descendants(frame) if program.showing(node)]


def resize_and_back(program, caption):
    frame = program.frame(caption)
    before = every_extent(program, frame)
    width, height = client_size(program, caption)
    step = Compositor.RESIZE_STEPS[program.kind]
    for delta, size in ((step, (width + step, height)), (-step, (width, height))):
        program.resize_width(caption, delta)
        wait_for(f"{caption} at {size}", lambda: client_size(program, caption) == size)
        time.sleep(0.7)
    after = every_extent(program, frame)
    moved = [f"{a[0]} {a[1]!r} {a[2]} -> {b[2]}" for a, b in zip(before, after) if a != b]
    if moved or len(before) != len(after):
        raise CaseFailed(f"{caption}: after resizing by {step} px and back: {moved}")


def case_resize_and_back(binary, outdir, compositor):
    with start(binary, outdir, "resize_and_back", compositor) as program:
        resize_and_back(program, GENERATOR_CAPTION)
        program.act(program.find(program.frame(GENERATOR_CAPTION), "push button",
                                 "Close Codes"), "Press")
        program.frame(CLOSERS_CAPTION)
        time.sleep(1)
        resize_and_back(program, CLOSERS_CAPTION)


def case_full_screen(binary, outdir, compositor):
    with start(binary, outdir, "full_screen", compositor) as program:
        window = program.frame(GENERATOR_CAPTION)
        program.act(program.find(window, "check box", "Full Screen"), "Toggle")
        program.act(program.find(window, "push button", "Generate"), "Press")
        demo = wait_for("the demonstration window", lambda: atspi_walk.demo_frame(program), 60)
        time.sleep(1.5)
        size = program.extents(demo)[2:]
        if program.kind == "sway":
            views = [v for v in program.compositor.windows()
                     if v["name"] not in (GENERATOR_CAPTION, CLOSERS_CAPTION)]
            if not views or views[0]["fullscreen_mode"] != 1:
                raise CaseFailed(f"sway has the demonstration window as {views}, not full screen")
            rect = views[0]["rect"]
            size = (rect["width"], rect["height"])
        if size != OUTPUT:
            raise CaseFailed(f"the full-screen demonstration window is {size}, not {OUTPUT}")
        keep_screenshot(program, "full_screen")


def case_launch_menu(binary, outdir, compositor):
    with start(binary, outdir, "launch_menu", compositor) as program:
        window = program.frame(GENERATOR_CAPTION)
        link = program.find(window, "link", "Select Launch Method")
        # From the keyboard, as a user opens it: Qt 6.4 opens a pop-up only for an input event,
        # and shows a menu opened with none (an assistive tool's action alone) as a window of
        # its own. mutter lists no windows: there the menu's keys alone are tried.
        listed = program.kind != "mutter"
        views = program.compositor.toplevel_names() if listed else []
        program.act(link, "SetFocus")
        program.keys("space", settle=1)
        keep_screenshot(program, "launch_menu")
        shown = program.compositor.toplevel_names() if listed else []
        if len(shown) != len(views):
            raise CaseFailed("the launch menu is a window of its own, not a pop-up of the "
                             f"generator window: {shown}")
        program.keys("Down", "Down", "Down", "Down", "Return")
        wait_for("Button Click in use",
                 lambda: keyboard_walk.current_method(program, window) == "Current Method : BUTTON")


def case_clipboard(binary, outdir, compositor):
    with start(binary, outdir, "clipboard", compositor) as program:
        window = program.frame(GENERATOR_CAPTION)
        if program.kind in OUTSIDE:
            name = program.find(window, "text", "Function Name")
            for text, want in (("pasted", "tovaPopuppasted"), (None, "tovaPopuppasted")):
                # wl-copy stays to serve what it copied, with its output: none is read.
                subprocess.run(["wl-copy", "--clear"] if text is None else ["wl-copy", text],
                               env=program.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=STEP_TIMEOUT, check=True)
                program.act(name, "SetFocus")
                program.keys("End", "ctrl+v")
                if program.process.poll() is not None:
                    raise CaseFailed("a paste ended the program with code "
                                     f"{program.process.returncode}")
                got = program.text(name)
                if got != want:
                    raise CaseFailed(f"after the paste of {text!r} Function Name reads {got!r}, "
                                     f"expected {want!r}")
        program.act(program.find(window, "push button", "Generate"), "Press")
        wait_for("the demonstration window", lambda: atspi_walk.demo_frame(program), 60)
        grab = program.find(window, "push button", "Grab Code")
        if program.kind == "sway":
            # A Wayland client may set the clipboard only for an input event of its own (its
            # serial): the user's key, not an assistive tool's action.
            program.activate(GENERATOR_CAPTION)
            program.act(grab, "SetFocus")
            program.keys("space")
        else:
            program.act(grab, "Press")
        wait_for("the script on the Wayland clipboard",
                 lambda: (program.clipboard() or "").startswith(SCRIPT_START))
        # The box's editor shows line ends as LF; the clipboard must carry the CR LF written.
        script = program.text(program.find(window, "text", "Generated script"))
        copied = program.clipboard()
        if "\r\n" not in copied or copied.replace("\r\n", "\n") != script.replace("\r\n", "\n"):
            raise CaseFailed(f"the clipboard holds {copied[:80]!r}..., not the script box's text")


def case_closing_order(binary, outdir, compositor, order):
    steps = CLOSING_ORDERS[order]
    with start(binary, outdir, f"closing_{order}", compositor) as program:
        window = program.frame(GENERATOR_CAPTION)
        captions = {"generator": GENERATOR_CAPTION, "closers": CLOSERS_CAPTION}
        for step in steps:
            if step == "open closers":
                program.act(program.find(window, "push button", "Close Codes"), "Press")
                program.frame(CLOSERS_CAPTION)
            elif step == "generate":
                program.act(program.find(window, "push button", "Generate"), "Press")
                captions["demo"] = wait_for("the demonstration window",
                                            lambda: atspi_walk.demo_frame(program), 60).name
            elif step == "close":
                program.act(program.find(window, "push button", "Close"), "Press")
            elif step == "button closers":
                program.act(program.find(program.frame(CLOSERS_CAPTION), "push button",
                                         "Close Window"), "Press")
            elif step.startswith("frame "):
                caption = captions[step[len("frame "):]]
                program.close_window(caption)
            time.sleep(1)
        deadline = time.monotonic() + END_TIMEOUT
        while program.process.poll() is None or program.session_processes():
            if time.monotonic() > deadline:
                raise CaseFailed(f"{order}: the program is still running "
                                 f"({len(program.session_processes())} processes)")
            time.sleep(0.2)


def case_hint_leaves_with_its_control(binary, outdir, compositor):
    """A balloon hint shown under the pointer goes away, or goes along with its control, when
    its window is maximised (KWin: its fake pointer and scripts). A move is left out: the program
    hears of no move on Wayland, and KWin 5.27 leaves a pop-up where it was when its parent
    window moves."""
    with start(binary, outdir, "hint_leaves_with_its_control", compositor) as program:
        kwin = program.compositor
        frame = program.frame(GENERATOR_CAPTION)

        def generate_on_screen():
            window = [w for w in kwin.kwin_windows() if w["name"] == GENERATOR_CAPTION][0]
            button = program.extents(program.find(frame, "push button", "Generate"), frame)
            return (window["x"] + button[0], window["y"] + button[1], button[2], button[3])

        def hints():
            return [(w["x"], w["y"]) for w in kwin.kwin_windows() if w["popup"]]

        x, y, width, height = generate_on_screen()
        # A few steps onto the button, as a hand moves: the hint waits for the pointer to rest
        # on the control.
        for step in range(3):
            kwin.fake(f"move {x + width // 2 + step} {y + height // 2}")
            time.sleep(0.1)
        place = wait_for("the hint of Generate", hints)[0]
        kwin.kwin_window(GENERATOR_CAPTION, "maximise", "window.setMaximize(true, true);")
        time.sleep(1.5)
        keep_screenshot(program, "hint_maximised")
        now = generate_on_screen()
        shift = (now[0] - x, now[1] - y)
        for at in hints():
            if (at[0] - place[0], at[1] - place[1]) != shift:
                raise CaseFailed(f"the window maximised, Generate moved by {shift}, and its hint "
                                 f"stayed at {at} (it was at {place})")


PLACEMENT_NOTE = "on Wayland the compositor places windows"


def case_placement_said(binary, outdir, compositor):
    # Generate's defaults ask for Top 100, Left 100, which a Wayland client cannot give.
    with start(binary, outdir, "placement_said", compositor) as program:
        window = program.frame(GENERATOR_CAPTION)
        for _ in range(2):
            program.act(program.find(window, "push button", "Generate"), "Press")
            wait_for("the demonstration window", lambda: atspi_walk.demo_frame(program), 60)
            program.act(program.find(window, "push button", "Reset"), "Press")
        keep_screenshot(program, "placement")
        said = program.output().count(PLACEMENT_NOTE)
        if said != 1:
            raise CaseFailed(f"the program said {said} times that the compositor places the "
                             f"window, not once:\n{program.output()}")


def case_scale_2(binary, outdir, compositor):
    with start(binary, outdir, "scale_2", compositor, scale=2) as program:
        logical = (OUTPUT[0] // 2, OUTPUT[1] // 2)
        program.act(program.find(program.frame(GENERATOR_CAPTION), "push button",
                                 "Close Codes"), "Press")
        program.frame(CLOSERS_CAPTION)
        time.sleep(1)
        keep_screenshot(program, "scale_2")
        for caption in (GENERATOR_CAPTION, CLOSERS_CAPTION):
            width, height = client_size(program, caption)
            if width > logical[0] or height > logical[1]:
                raise CaseFailed(f"at scale 2 {caption!r} is {width}x{height}, larger than the "
                                 f"output's {logical[0]}x{logical[1]}")


def walk(module, name):
    def case(binary, outdir, compositor):
        with start(binary, outdir, f"{module.__name__}_{name}", compositor) as program:
            module.CASES[name](program)
    return case


ALL = ("sway", "mutter", "kwin")
SWAY = ("sway",)
OUTSIDE = ("sway", "kwin")
# Each case with the compositors it runs on. All three take keys from outside (wtype, KWin's
# fake input, mutter's remote desktop session); sway and KWin take resize, focus and close
# requests (swaymsg, KWin's scripts), mutter its own keys for them (Alt+F8, Alt+Escape, Alt+F4).
# On mutter wl-copy and wl-paste get no clipboard (mutter has no data control protocol), which
# the clipboard case and the walk of the commands read; only sway runs XWayland here; mutter
# takes no scale on its command line; mutter refuses the clipboard to an action that comes with
# no input event.
CASES = {
    "designed_size": (case_designed_size, ALL),
    "designed_size_xwayland": (lambda b, o, c: case_designed_size(b, o, c, xwayland=True), SWAY),
    "resize_and_back": (case_resize_and_back, ALL),
    "full_screen": (case_full_screen, ALL),
    "launch_menu": (case_launch_menu, ALL),
    "clipboard": (case_clipboard, ("sway", "kwin")),
    "placement_said": (case_placement_said, ALL),
    "scale_2": (case_scale_2, ("sway", "kwin")),
    "atspi_walk_tree": (walk(atspi_walk, "tree"), ALL),
    "atspi_walk_actions": (walk(atspi_walk, "actions"), ALL),
    "keyboard_walk_tab_order": (walk(keyboard_walk, "tab_order"), ALL),
    "keyboard_walk_commands": (walk(keyboard_walk, "commands"), OUTSIDE),
}
for order in CLOSING_ORDERS:
    CASES["closing_" + order] = (
        lambda b, o, c, order=order: case_closing_order(b, o, c, order), ALL)
# Last: it leaves KWin's pointer where the next program's window would show a hint.
CASES["hint_leaves_with_its_control"] = (case_hint_leaves_with_its_control, ("kwin",))

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
