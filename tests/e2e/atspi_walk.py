#!/usr/bin/env python3
"""The built brisklet as a screen reader walks it: through AT-SPI (pyatspi) on a private bus,
under openbox on a private Xvfb.

`tree`: the program shows as its windows, each a frame named by its caption, with no stray
frames; every control a user can work is named, with the role of what it is and the actions
of that kind. `actions`: each action an assistive tool can perform does what a click does.
"""

import sys
import time

from assistive import (
    CLOSERS_CAPTION,
    GENERATOR_CAPTION,
    CaseFailed,
    run_cases,
    wait_for,
)

DEMO_CAPTION_START = "http"  # the demonstration window is named after its page

# What the user works in the generator window: role, name, the actions that role offers.
GENERATOR_CONTROLS = [
    ("text", "Function Name", ["SetFocus"]),
    ("text", "PopUp Name", ["SetFocus"]),
    ("check box", "Popupsize", ["Toggle", "SetFocus"]),
    ("text", "Width", []),  # locked at start
    ("scroll bar", "Adjust Width", ["Increase", "Decrease"]),
    ("check box", "Full Screen", ["Toggle", "SetFocus"]),
    ("check box", "Position", ["Toggle", "SetFocus"]),
    ("check box", "Auto-Center", ["Toggle", "SetFocus"]),
    ("check box", "Random", ["Toggle", "SetFocus"]),
    ("radio button", "In Front", ["Toggle", "SetFocus"]),
    ("radio button", "In Back", ["Toggle", "SetFocus"]),
    ("check box", "Location", ["Toggle", "SetFocus"]),
    ("check box", "Dependent", ["Toggle", "SetFocus"]),
    ("text", "PopUp URL", ["SetFocus"]),
    ("push button", "Generate", ["Press", "SetFocus"]),
    ("push button", "Grab Code", []),  # disabled at start
    ("push button", "Close Codes", ["Press", "SetFocus"]),
    ("text", "Generated script", ["SetFocus"]),
    ("link", "Select Launch Method", ["Press", "SetFocus"]),
    ("check box", "Hints", ["Toggle", "SetFocus"]),
    ("text", "Launch code", ["SetFocus"]),
    ("push button", "Close", ["Press", "SetFocus"]),
    ("push button", "Check in Browsers", ["Press", "SetFocus"]),
]
# Roles of what a user works; each such node must have a name.
WORKED_ROLES = {"check box", "radio button", "push button", "text", "link", "scroll bar"}


def unnamed_controls(program, frame):
    return [
        node.getRoleName()
        for node in program.descendants(frame)
        if node.getRoleName() in WORKED_ROLES and not node.name and program.showing(node)
        # the text box's own scroll bars are parts of it, not controls of the window
        and node.getRoleName() != "scroll bar"
    ]


def frame_names(program):
    return [(frame.getRoleName(), frame.name) for frame in program.frames() if frame is not None]


def case_tree(program):
    frames = frame_names(program)
    if frames != [("frame", GENERATOR_CAPTION)]:
        raise CaseFailed(f"the program shows as {frames}, expected the generator window alone")
    window = program.frame(GENERATOR_CAPTION)
    for role, name, actions in GENERATOR_CONTROLS:
        node = program.find(window, role, name)
        if program.actions(node) != actions:
            raise CaseFailed(f"{role} {name!r} offers {program.actions(node)}, expected {actions}")
    unnamed = unnamed_controls(program, window)
    if unnamed:
        raise CaseFailed(f"controls without a name: {unnamed}")
    program.act(program.find(window, "push button", "Close Codes"), "Press")
    closers = program.frame(CLOSERS_CAPTION)
    for name in ("Close Window Link", "Close Window Button", "Close Window Timer",
                 "Image to close a Link", "Click Anywhere to Close a Popup",
                 "Modern Code (strict CSP)"):
        program.find(closers, "check box", name)
    unnamed = unnamed_controls(program, closers)
    if unnamed:
        raise CaseFailed(f"closers window controls without a name: {unnamed}")
    roles = sorted(role for role, _ in frame_names(program))
    if roles != ["frame", "frame"]:
        raise CaseFailed(f"with both windows open the program shows as {frame_names(program)}")


def demo_frame(program):
    for frame in program.frames():
        if frame is not None and frame.name not in (GENERATOR_CAPTION, CLOSERS_CAPTION):
            if program.showing(frame):
                return frame
    return None


def case_actions(program):
    window = program.frame(GENERATOR_CAPTION)
    width = program.find(window, "text", "Width")
    spinner = program.find(window, "scroll bar", "Adjust Width")
    # A locked spinner takes no click, and no action either.
    program.act(spinner, "Increase")
    if program.text(width) != "300":
        raise CaseFailed(f"Increase on the locked spinner changed Width to {program.text(width)}")
    program.act(program.find(window, "check box", "Popupsize"), "Toggle")
    if not program.enabled(width):
        raise CaseFailed("Toggle on Popupsize left Width locked: its Click handler did not run")
    program.act(spinner, "Increase")
    wait_for("Width to read 301", lambda: program.text(width) == "301")
    program.act(program.find(window, "check box", "Popupsize"), "Toggle")
    if program.enabled(width):
        raise CaseFailed("the second Toggle on Popupsize left Width open")

    back = program.find(window, "radio button", "In Back")
    program.act(back, "Toggle")
    if not program.checked(back) or program.checked(program.find(window, "radio button",
                                                                 "In Front")):
        raise CaseFailed("Toggle on In Back did not select it alone")
    program.act(program.find(window, "radio button", "In Front"), "Toggle")

    # Press on the link opens the launch menu below it; its two forms that browsers block say
    # so in their descriptions, the others say nothing more. The keyboard picks Button Click.
    program.act(program.find(window, "link", "Select Launch Method"), "Press")
    menu = wait_for("the open launch menu", lambda: next(
        (frame for frame in program.frames()
         if frame is not None and frame.getRoleName() == "popup menu"), None))
    descriptions = {node.name: node.description for node in program.descendants(menu)
                    if node.getRoleName() in ("menu item", "check menu item")}
    for name in ("On Load", "On UnLoad"):
        if not descriptions.get(name, "").startswith("Blocked by today's browsers"):
            raise CaseFailed(f"the launch menu's {name!r} is described as "
                             f"{descriptions.get(name)!r}")
    for name in ("Standard Link", "Button Click"):
        if descriptions.get(name, None) != "":
            raise CaseFailed(f"{name!r} is described as {descriptions.get(name)!r}: {descriptions}")
    program.keys("Down", "Down", "Down", "Down", "Return")
    program.find(window, "label", "Current Method : BUTTON")

    program.act(program.find(window, "push button", "Close Codes"), "Press")
    closers = program.frame(CLOSERS_CAPTION)
    program.act(program.find(closers, "check box", "Close Window Link"), "Toggle")
    area = [node for node in program.descendants(closers) if node.getRoleName() == "text"]
    snippet = '<a href="javascript:window.close()">Close Window</a>'
    wait_for("the link snippet in the text area",
             lambda: any(program.text(node) == snippet for node in area))

    program.act(program.find(window, "push button", "Generate"), "Press")
    demo = wait_for("the demonstration window", lambda: demo_frame(program), 60)
    if demo.getRoleName() != "frame":
        raise CaseFailed(f"the demonstration window is a {demo.getRoleName()}")
    program.find(demo, "text", "Address")
    stray = [name for role, name in frame_names(program) if name == "Offscreen"]
    if stray:
        raise CaseFailed(f"stray frames: {frame_names(program)}")
    launch = program.find(window, "text", "Launch code")
    if "<input type='button'" not in program.text(launch):
        raise CaseFailed(f"Generate wrote {program.text(launch)!r}, not the button snippet")
    # Reset hides the demonstration window, and the tree loses it as the screen does.
    program.act(program.find(window, "push button", "Reset"), "Press")
    wait_for("the hidden demonstration window to leave the tree",
             lambda: sorted(name for _, name in frame_names(program))
             == sorted([GENERATOR_CAPTION, CLOSERS_CAPTION]))


CASES = {"tree": case_tree, "actions": case_actions}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
