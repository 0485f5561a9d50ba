#!/usr/bin/env python3
"""End-to-end cases of the built brisklet under its own Xvfb.

Each case starts the real program with no fakes, finds the generator window (and the closers
window, the input box) by its caption, clicks at the designed places of its controls (twips / 15
at 96 DPI, from the window's client origin), types with xdotool and reads the clipboard with
xclip. A failing case leaves a
screenshot in the output folder. Every wait is bounded and every process started here is ended.
"""

import argparse
import json
import os
import re
import select
import signal
import subprocess
import sys
import time

TWIPS_PER_PIXEL = 15
CAPTION_PREFIX = "Tova Popup Generator - By: "
CLOSERS_CAPTION = "Tova Popup Generator - Popup Closers - By: The brisklet authors"
TIMER_TITLE = "Enter the time for which the window remains open"
WINDOW_TIMEOUT = 90  # the web engine and the start-up probe come first
STEP_TIMEOUT = 15
CR_LF = "\r\n"

# Designed places in twips, relative to the window: left, top, width, height.
CONTROLS = {
    "cmdBuildcode": (120, 4800, 1215, 375),
    "cmdCopycode": (1560, 4800, 1215, 375),
    "cmdReset": (3000, 4800, 1215, 375),
    "txtHTML": (120, 5280, 7215, 1575),
    "txtLaunchfromLink": (120, 6960, 1935, 240),
    "txtLaunchcode": (120, 7320, 5655, 375),
    "cmdCloseCodes": (5880, 4800, 1335, 375),
    "cmdVisitSite": (4440, 4800, 1215, 375),
    "cmdClose": (6000, 7320, 1335, 375),
    "cmdCheck": (4860, 7755, 1095, 300),
}

# The closers window's controls, relative to its client area (Frame1's boxes moved by its 120,
# 120). A check box reacts to clicks on its box and caption only, so boxes are clicked near
# their left end.
CLOSERS_CONTROLS = {
    "chkCloseWindow": (240, 360, 2055, 255),
    "chkClosewindowbtn": (3000, 360, 2175, 255),
    "chkCloseTimer": (6120, 360, 2175, 255),
    "chkWindowImage": (240, 720, 2535, 375),
    "chkWindowAnywhere": (3000, 720, 3255, 375),
    "cmdCopyCode1": (120, 2640, 1575, 375),
    "txtHTML1": (0, 3120, 8415, 3375),
}
CHECK_BOX_CLICK_OFFSET = 8  # pixels from the box's left end: on the box itself

# What each closer box writes into the text area, as the user must get it from Grab Text.
CLOSER_SNIPPETS = [
    ("chkCloseWindow", '<a href="javascript:window.close()">Close Window</a>'),
    (
        "chkClosewindowbtn",
        "<form>\r\n"
        '<input type="button" value="Close Window" onClick="window.close();">\r\n'
        "</form>",
    ),
    (
        "chkWindowImage",
        '<a href="javascript:window.close()"><img border="0" src="imagename.gif"></a>',
    ),
    ("chkWindowAnywhere", '<body onBlur="self.close()" onClick="self.close()">'),
]

TIMER_SCRIPT_FOR_5 = CR_LF.join(
    [
        "<!-- STEP 1 -->",
        "<SCRIPT LANGUAGE='JAVASCRIPT' TYPE='TEXT/JAVASCRIPT'>",
        "// ***********************************************",
        "// AUTHOR: The brisklet authors",
        "// URL: https://brisklet.example",
        "",
        "// Download your FREE CGI/Perl Scripts today!",
        "// ( https://brisklet.example/scripts.htm )",
        "// ***********************************************",
        "",
        "var StayAlive = 5; // Number of seconds to keep window open",
        "function KillMe(){",
        "setTimeout('self.close()',StayAlive * 1000);",
        "}",
        "",
        "</SCRIPT>",
        "<!-- STEP 2 -->",
        '<BODY onLoad="KillMe();self.focus()">',
    ]
)


class CaseFailed(Exception):
    pass


def run(args, env, timeout=STEP_TIMEOUT, check=True):
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise CaseFailed(f"{' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    raise CaseFailed(f"timed out waiting for {what}")


def start_xvfb():
    """Starts Xvfb on a display of its own choosing; returns the process and the display number.

    The server takes the first display whose sockets it can bind, so a display that is busy on
    this machine is never picked, even one held only through its abstract socket by a server
    outside this root or container (whose lock and socket files are not visible here).
    """
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24"]
            + ["-nolisten", "tcp"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            pass_fds=(write_end,),
            start_new_session=True,
        )
    finally:
        os.close(write_end)
    try:
        # The number comes once the server accepts connections.
        reply = b""
        deadline = time.monotonic() + STEP_TIMEOUT
        while not reply.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise CaseFailed("timed out waiting for Xvfb")
            chunk = os.read(read_end, 32)
            if not chunk:
                raise CaseFailed(f"Xvfb ended early with code {process.wait(timeout=STEP_TIMEOUT)}")
            reply += chunk
        return process, int(reply)
    except BaseException:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=STEP_TIMEOUT)
        raise
    finally:
        os.close(read_end)


def built_in_texts(program):
    """The author credit and the site address, as the program was built with them."""
    printed = subprocess.run(
        [program], capture_output=True, check=True, text=True, timeout=STEP_TIMEOUT
    ).stdout
    texts = json.loads(printed)
    return texts["AuthorCredit"], texts["SiteAddress"]


def worked_example_script(author, site):
    lines = [
        "<script language='javascript'>",
        "<!--",
        "/" + "*" * 44,
        "AUTHOR:" + author,
        "URL:" + site,
        "",
        "Download your FREE CGI/Perl Scripts today!",
        "( " + site + "/scripts.htm )",
        "*" * 52 + "/",
        " var tovaPopupWindow=null;",
        "function tovaPopup(mypage,myname,w,h,pos,infocus){",
        "if(pos=='random'){",
        "LeftPosition=(screen.width)?Math.floor(Math.random()*(screen.width-w)):100;",
        "TopPosition=(screen.height)?Math.floor(Math.random()*((screen.height-h)-75)):100;}",
        "if(pos=='center'){",
        "LeftPosition=(screen.width)?(screen.width-w)/2:100;",
        "TopPosition=(screen.height)?(screen.height-h)/2:100;}",
        "else if((pos!='center' && pos!='random') || pos==null){LeftPosition=100;TopPosition=100;}"
        "settings='width='+ w + ',height='+ h + ',top=' + TopPosition + ',left=' + LeftPosition"
        " + ',location=no,directories=no,menubar=no,toolbar=no,status=no,scrollbars=no,"
        "resizable=no,dependent=no';",
        "tovaPopupWindow=window.open('',myname,settings);",
        "if(infocus=='front'){tovaPopupWindow.focus();tovaPopupWindow.location='http://';}",
        "}",
        "//-->",
        "</script>",
    ]
    return CR_LF.join(lines)


INSTRUCTIONS = [
    "Configure the popup window with the options above.  See the mouse-over Hints for "
    "explanations of each option.",
    "Press the 'Build Code' button to create the code in this window.",
    "",
    "Use the 'Copy Code' button to copy the code to your clipboard.",
    "Then paste the entire <script> ... </script> into the <head> ... </head> of the html in the "
    "page that will launch the popup window.",
    "Launch code samples are shown in the bottom window.  To select the type of launch, click on "
    "'Launch Mode?' and choose from the menu.  A 'Copy...' button is to the right.",
    "Copy link and mouseover launches directly into the body area  of the launch page.",
    "For onload and onunload launches, include the event in your <body> tag, as shown.",
    "Use the Reset button to clear the current code.",
    "IMPORTANT: Remember to *close* any open popup *before* you make new code.",
    "Controls and features are interactive and automatic.  The application will disable buttons, "
    "check boxes, and features as needed so that inappropriate selections cannot be made.",
    "Not all features and parameters work identically in all browsers. (Netscape, for instance, "
    "has no true fullscreen mode.)  The code generated creates the best over-all compromise for "
    "all browsers.  Code is cross-browser compatible; but always test on the platforms and "
    "browser versions on which you intend the code to be used.",
    "Check the box next to Hints to enable Help Tags and messages that will guide you in using "
    "this application.  They also provide a number of helpful coding tips and reminders, as "
    "well.  Place your mouse over labels and features to see the hints.",
    "Enabling the Hints also shows these instructions on each Reset.",
]

DEFAULT_CALL = "tovaPopup('http://','tovaWindow','300','400','','front');"
BUTTON_SNIPPET = "<input type='button'name='B1'value='Popup'onClick=\"" + DEFAULT_CALL + '">'


class Session:
    """One run of the program on its own X display."""

    def __init__(self, binary, outdir, name, environment=None):
        self.binary = binary
        self.environment = environment or {}
        self.outdir = outdir
        self.name = name
        self.display = None
        self.xvfb = None
        self.program = None
        self.window = None
        self.log = None

    def __enter__(self):
        try:
            self.xvfb, number = start_xvfb()
            self.display = f":{number}"
            self.env = dict(
                os.environ, **self.environment, DISPLAY=self.display, QT_QPA_PLATFORM="xcb"
            )
            if os.geteuid() == 0:
                self.env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            self.log = open(os.path.join(self.outdir, f"{self.name}.log"), "w")
            self.program = subprocess.Popen(
                [self.binary],
                env=self.env,
                stdout=self.log,
                stderr=subprocess.STDOUT,
                start_new_session=True,
            )
            self.window = wait_for("the generator window", self.find_window, WINDOW_TIMEOUT)
        except BaseException:
            # A start that fails half way still ends what it started and keeps a screenshot.
            self.__exit__(*sys.exc_info())
            raise
        time.sleep(1)  # lets the first layout and the news pane settle before clicking
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None and self.display is not None:
            self.screenshot()
        for process in (self.program, self.xvfb):
            if process is not None and process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait(timeout=5)
        if self.log is not None:
            self.log.close()
        return False

    def find_window(self):
        return self.find_window_named("^" + re.escape(CAPTION_PREFIX))

    def find_window_named(self, pattern):
        if self.program.poll() is not None:
            raise CaseFailed(f"brisklet ended early with code {self.program.returncode}")
        out = run(
            ["xdotool", "search", "--onlyvisible", "--name", pattern],
            self.env,
            check=False,
        )
        ids = out.split()
        return ids[0] if ids else None

    def wait_for_window(self, caption):
        pattern = "^" + re.escape(caption) + "$"
        return wait_for(caption, lambda: self.find_window_named(pattern), STEP_TIMEOUT)

    def screenshot(self):
        path = os.path.join(self.outdir, f"{self.name}-failed.png")
        subprocess.run(
            ["import", "-display", self.display, "-window", "root", path],
            capture_output=True,
            timeout=STEP_TIMEOUT,
        )
        print(f"screenshot kept: {path}", file=sys.stderr)

    def raise_window(self, window):
        """Puts a window above the others (there is no window manager to do it on a click)."""
        run(["xdotool", "windowraise", window], self.env)
        time.sleep(0.3)

    def click(self, control):
        left, top, width, height = CONTROLS[control]
        x = (left + width / 2) / TWIPS_PER_PIXEL
        self.click_at(self.window, x, (top + height / 2) / TWIPS_PER_PIXEL)

    def click_closer(self, window, control):
        left, top, width, height = CLOSERS_CONTROLS[control]
        if control.startswith("chk"):
            x = left / TWIPS_PER_PIXEL + CHECK_BOX_CLICK_OFFSET
        else:
            x = (left + width / 2) / TWIPS_PER_PIXEL
        self.click_at(window, x, (top + height / 2) / TWIPS_PER_PIXEL)

    def click_at(self, window, x, y):
        run(["xdotool", "mousemove", "--window", window, str(round(x)), str(round(y))], self.env)
        run(["xdotool", "click", "1"], self.env)
        time.sleep(0.5)

    def keys(self, *names):
        run(["xdotool", "key", "--delay", "100", *names], self.env)
        time.sleep(0.5)

    def clipboard(self):
        result = subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"],
            env=self.env,
            capture_output=True,
            timeout=STEP_TIMEOUT,
        )
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def wait_for_clipboard(self, expected):
        last = [None]

        def matches():
            last[0] = self.clipboard()
            return last[0] == expected

        try:
            wait_for("the clipboard", matches, STEP_TIMEOUT)
        except CaseFailed:
            raise CaseFailed(f"clipboard holds {last[0]!r}, expected {expected!r}")

    def author(self):
        return run(["xdotool", "getwindowname", self.window], self.env).strip()[
            len(CAPTION_PREFIX) :
        ]


def case_generate_then_grab_code(session, texts):
    author, site = texts
    if session.author() != author:
        raise CaseFailed(f"caption names {session.author()!r}, expected {author!r}")
    session.click("cmdBuildcode")
    session.click("cmdCopycode")
    session.wait_for_clipboard(worked_example_script(author, site))


def case_menu_button_click_then_copy_snippet(session, texts):
    session.click("txtLaunchfromLink")
    # The menu opens at the pointer; Button Click is its fourth item.
    session.keys("Down", "Down", "Down", "Down", "Return")
    session.click("cmdBuildcode")
    session.click("txtLaunchcode")
    session.keys("ctrl+c")
    session.wait_for_clipboard(BUTTON_SNIPPET)


def case_reset_gives_instructions_back(session, texts):
    session.click("cmdBuildcode")
    session.click("cmdReset")
    session.click("txtHTML")
    session.keys("ctrl+a", "ctrl+c")
    # The user's own copy gives the box's text exactly, CR LF line ends included.
    session.wait_for_clipboard("".join(line + CR_LF for line in INSTRUCTIONS))


def case_reset_then_generate_again(session, texts):
    author, site = texts
    session.click("cmdBuildcode")
    session.click("cmdReset")
    session.click("cmdBuildcode")
    session.click("cmdCopycode")
    session.wait_for_clipboard(worked_example_script(author, site))


def case_closers_box_then_grab_text(session, texts):
    session.click("cmdCloseCodes")
    closers = session.wait_for_window(CLOSERS_CAPTION)
    time.sleep(0.5)  # its first layout
    for box, snippet in CLOSER_SNIPPETS:
        session.click_closer(closers, box)
        session.click_closer(closers, "cmdCopyCode1")
        try:
            session.wait_for_clipboard(snippet)
        except CaseFailed as error:
            raise CaseFailed(f"{box}: {error}")


def case_closers_timer_with_5(session, texts):
    session.click("cmdCloseCodes")
    closers = session.wait_for_window(CLOSERS_CAPTION)
    time.sleep(0.5)
    session.click_closer(closers, "chkCloseTimer")
    session.wait_for_window(TIMER_TITLE)
    # The answer replaces the default "12".
    session.keys("ctrl+a", "5", "Return")
    session.click_closer(closers, "cmdCopyCode1")
    session.wait_for_clipboard(TIMER_SCRIPT_FOR_5)


def case_paste_without_clipboard_owner(session, texts):
    # A fresh display: no program owns the clipboard, as after the program that copied has quit.
    def still_running(box):
        if session.program.poll() is not None:
            raise CaseFailed(f"brisklet ended with code {session.program.returncode} on the "
                             f"paste into {box}")

    session.click("txtHTML")
    session.keys("ctrl+v")
    still_running("the code box")
    session.click("cmdCloseCodes")
    closers = session.wait_for_window(CLOSERS_CAPTION)
    time.sleep(0.5)
    session.click_closer(closers, "txtHTML1")
    session.keys("ctrl+v")
    still_running("the closers text area")
    # Both boxes still hold their text and the program still answers.
    box, snippet = CLOSER_SNIPPETS[0]
    session.click_closer(closers, box)
    session.click_closer(closers, "cmdCopyCode1")
    session.wait_for_clipboard(snippet)


CASES = {
    "generate_then_grab_code": case_generate_then_grab_code,
    "menu_button_click_then_copy_snippet": case_menu_button_click_then_copy_snippet,
    "reset_gives_instructions_back": case_reset_gives_instructions_back,
    "reset_then_generate_again": case_reset_then_generate_again,
    "closers_box_then_grab_text": case_closers_box_then_grab_text,
    "closers_timer_with_5": case_closers_timer_with_5,
    "paste_without_clipboard_owner": case_paste_without_clipboard_owner,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument(
        "--builtin-texts",
        required=True,
        metavar="PROGRAM",
        help="the test program that prints the built-in texts as JSON",
    )
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*", default=list(CASES))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    texts = built_in_texts(args.builtin_texts)
    failed = []
    for name in args.cases:
        try:
            with Session(args.binary, args.outdir, name) as session:
                CASES[name](session, texts)
            print(f"PASS {name}")
        except (CaseFailed, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}", file=sys.stderr)
            failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
