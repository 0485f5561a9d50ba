#!/usr/bin/env python3
"""A seeded GUI monkey on the built brisklet: random clicks at the controls of both windows,
random keys and random pastes (short texts, long ones, texts with CR LF and characters beyond
Latin-1, and a clipboard nobody owns), closes by the window manager (WM_DELETE_WINDOW, as the
frame's close button sends) of the generator, closers and browser windows, and bursts of input
sent one after another without waiting for the program: a click that keeps the window busy,
then closes and clicks that queue up behind it, as a user's do when the window is slow to
answer. All on a private desktop with openbox.

It fails when the program ends with an error (a crash, or a sanitizer's report in an
instrumented build) or does not end cleanly from its Close button at the end; a clean end that
keys brought about (Tab to Close, then space) only starts the program again. The seed
is printed first; the same seed gives the same actions again (the program's timing may still
differ). BRISKLET_MONKEY_SEED picks the seed ("random" for a fresh one) and
BRISKLET_MONKEY_ACTIONS the number of actions, for a long run.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop import Desktop  # noqa: E402
from x11 import close_window  # noqa: E402
from run_e2e import (  # noqa: E402
    CAPTION_PREFIX,
    CLOSERS_CAPTION,
    CLOSERS_CONTROLS as E2E_CLOSERS_CONTROLS,
    CONTROLS as E2E_CONTROLS,
    STEP_TIMEOUT,
    TIMER_TITLE,
    TWIPS_PER_PIXEL,
    WINDOW_TIMEOUT,
    CaseFailed,
    wait_for,
)

DEFAULT_SEED = 16
DEFAULT_ACTIONS = 300

# The generator window's controls that a user can click, as left, top, width, height in twips
# from the window's client origin (frame contents moved by their frame): the end-to-end cases'
# table and the option boxes it does not click. Close is left out: it ends the program, which is
# the monkey's last action; Visit Site has its own weight.
CLOSE_BUTTON = E2E_CONTROLS["cmdClose"]
VISIT_SITE = E2E_CONTROLS["cmdVisitSite"]
MAIN_CONTROLS = {
    **{name: place for name, place in E2E_CONTROLS.items()
       if name not in ("cmdClose", "cmdVisitSite")},
    "txtFunctionname": (240, 2040, 1335, 285),
    "txtPopupname": (240, 2760, 1335, 285),
    "chkPopupsize": (1920, 1680, 1575, 375),
    "txtWidth": (2040, 2160, 735, 285),
    "UpDownWidth": (2520, 2160, 375, 255),
    "txtHeight": (2040, 2520, 735, 285),
    "UpDownHeight": (2520, 2520, 375, 255),
    "chkFullscreen": (1920, 2880, 1575, 255),
    "chkPosition": (3960, 1680, 1575, 375),
    "txtTop": (4080, 2160, 495, 285),
    "UpDownTop": (4560, 2160, 375, 255),
    "txtLeft": (4080, 2520, 615, 255),
    "UpDownLeft": (4560, 2520, 375, 255),
    "chkAutocenter": (3960, 3000, 1455, 255),
    "chkRandom": (3960, 3480, 1335, 255),
    "optFront": (1320, 3480, 975, 255),
    "optBack": (2520, 3480, 975, 255),
    "chkLocation": (5880, 1680, 1095, 375),
    "chkDirectories": (5880, 2040, 1335, 375),
    "chkMenubar": (5880, 2400, 1215, 375),
    "chkToolbar": (5880, 2760, 1095, 375),
    "chkStatusbar": (5880, 3120, 1215, 375),
    "chkScrollbar": (5880, 3480, 1095, 375),
    "chkResizable": (5880, 3840, 1215, 375),
    "chkDependent": (5880, 4200, 1215, 375),
    "txtPopupURL": (1440, 4200, 3975, 285),
    "chkHints": (6240, 6960, 855, 255),
}

CLOSERS_CONTROLS = {
    **E2E_CLOSERS_CONTROLS,
    "cmdCloseWindow": (6720, 2640, 1575, 375),
}

# The generator window's buttons: the clicks that keep it busy (Generate opens the
# demonstration browser) and those that act on what it made. A burst picks them more often.
MAIN_BUTTONS = ["cmdBuildcode", "cmdCopycode", "cmdReset", "cmdCloseCodes"]

KEYS = ["Tab", "shift+Tab", "Return", "space", "Escape", "Up", "Down", "Left", "Right", "Home",
        "End", "BackSpace", "Delete", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+z", "ctrl+v",
        "shift+Insert", "a", "Z", "7", "0", "minus", "period", "apostrophe", "quotedbl", "less",
        "F1", "alt+Down"]


def paste_texts(rng):
    return [
        "tovaPopup",
        "http://example.org/page?x=1&y='2'",
        "line one\r\nline two\r\n",
        "\u00e9\u4e2d\U0001F600 </script><!--",
        "12345",
        "-1e308",
        rng.choice("abcdefghij") * 5000,
        "".join(rng.choice("0123456789+/=") for _ in range(300_000)),
    ]


class Monkey:
    def __init__(self, env, binary, program_log, rng, log):
        self.env = env
        self.binary = binary
        self.program_log = program_log
        self.program = None
        self.rng = rng
        self.log = log
        self.main = None
        self.closers = None
        self.clip = None
        self.texts = paste_texts(rng)

    def xdotool(self, *args):
        try:
            return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                  text=True, timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            # A window that went while xdotool waited on it; the next action goes on.
            return subprocess.CompletedProcess(args, -1, "", "timed out")

    def start(self):
        self.program = subprocess.Popen([self.binary], env=self.env, stdout=self.program_log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.main = wait_for("the generator window",
                             lambda: self.alive("start-up") or self.find(
                                 "^" + re.escape(CAPTION_PREFIX)), WINDOW_TIMEOUT)
        self.closers = None
        time.sleep(1)

    def alive(self, action):
        code = self.program.poll()
        if code is None:
            return
        # Keys can reach the Close button as a user's would (Tab, then space): the program
        # ended as asked, and starts again.
        if code == 0 and action != "start-up":
            print(f"the program ended with code 0 after {action}; started again", file=self.log)
            self.start()
            return
        raise CaseFailed(f"brisklet ended with code {code} after {action}")

    def find(self, pattern):
        result = self.xdotool("search", "--onlyvisible", "--name", pattern)
        if result.returncode not in (0, 1) or result.stderr:
            print(f"search {pattern}: {result.returncode} {result.stderr.strip()}", file=self.log)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def click_in(self, window, place, name, activate=True):
        left, top, width, height = place
        x = (left + self.rng.uniform(0.1, 0.9) * width) / TWIPS_PER_PIXEL
        y = (top + self.rng.uniform(0.2, 0.8) * height) / TWIPS_PER_PIXEL
        if activate:
            self.xdotool("windowactivate", window)
        self.xdotool("mousemove", "--window", window, str(round(x)), str(round(y)), "click", "1")
        return f"click {name}"

    def program_windows(self):
        """The program's shown windows by name: the generator, the closers and any other (the
        demonstration browser, a box), each as the window manager knows it."""
        windows = {}
        if self.main:
            windows["generator"] = self.main
        if self.closers:
            windows["closers"] = self.closers
        result = self.xdotool("search", "--onlyvisible", "--pid", str(self.program.pid))
        others = sorted(set(result.stdout.split()) - set(windows.values()))
        if others:
            windows["browser"] = self.rng.choice(others)
        return windows

    def close_by_frame(self, prefer_generator=False):
        windows = self.program_windows()
        if not windows:
            return "frame close of no window"
        if prefer_generator and "generator" in windows and self.rng.random() < 0.6:
            name = "generator"
        else:
            name = self.rng.choice(sorted(windows))
        close_window(self.env["DISPLAY"], windows[name])
        return f"frame close {name}"

    def burst_click(self):
        rng = self.rng
        name = rng.choice(MAIN_BUTTONS) if rng.random() < 0.7 else rng.choice(sorted(MAIN_CONTROLS))
        return self.click_in(self.main, MAIN_CONTROLS[name], name, activate=False)

    def burst(self):
        """A click on one of the generator's buttons, then, sent at once behind it, often a
        close by the frame (mostly of the generator itself) and clicks, which the program finds
        queued once the first click's handler lets it look: the window may be closed by then,
        and the clicks reach what is left of it."""
        rng = self.rng
        first = "cmdBuildcode" if rng.random() < 0.5 else rng.choice(MAIN_BUTTONS)
        steps = [self.click_in(self.main, MAIN_CONTROLS[first], first)]
        if rng.random() < 0.6:
            steps.append(self.close_by_frame(prefer_generator=True))
        for _ in range(rng.randint(1, 3)):
            steps.append(self.close_by_frame() if rng.random() < 0.1 else self.burst_click())
        return "burst: " + ", ".join(steps)

    def set_clipboard(self, text):
        self.drop_clipboard()
        if text is None:
            return
        self.clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                     env=self.env, stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     start_new_session=True)
        self.clip.stdin.write(text.encode("utf-8"))
        self.clip.stdin.close()

    def drop_clipboard(self):
        if self.clip is not None and self.clip.poll() is None:
            self.clip.kill()
            self.clip.wait(timeout=STEP_TIMEOUT)
        self.clip = None

    def dialog(self):
        """A modal box of the program that is up: a message box or the timer's input box."""
        return self.find("^brisklet$") or self.find("^" + re.escape(TIMER_TITLE) + "$")

    def answer_dialog(self, dialog):
        self.xdotool("windowactivate", dialog)
        time.sleep(0.2)
        if self.rng.random() < 0.5:
            answer = self.rng.choice(["5", "0", "-1", "abc", "2147483", "3000000", "1e308", ""])
            self.xdotool("key", "ctrl+a")
            self.xdotool("type", "--delay", "5", answer)
            self.xdotool("key", "Return")
            return f"answer {answer!r}"
        self.xdotool("key", "Escape")
        return "dismiss"

    def refresh_windows(self):
        self.main = self.find("^" + re.escape(CAPTION_PREFIX)) or self.main
        self.closers = self.find("^" + re.escape(CLOSERS_CAPTION) + "$")

    def act(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.03:
            return self.burst()
        if roll < 0.04:
            return self.close_by_frame()
        if roll < 0.45:
            if self.closers and rng.random() < 0.4:
                name, place = rng.choice(sorted(CLOSERS_CONTROLS.items()))
                return self.click_in(self.closers, place, name)
            if rng.random() < 0.02:
                return self.click_in(self.main, VISIT_SITE, "cmdVisitSite")
            name, place = rng.choice(sorted(MAIN_CONTROLS.items()))
            return self.click_in(self.main, place, name)
        if roll < 0.80:
            key = rng.choice(KEYS)
            self.xdotool("key", key)
            return f"key {key}"
        if roll < 0.95:
            choice = rng.randrange(len(self.texts) + 1)
            text = self.texts[choice] if choice < len(self.texts) else None
            self.set_clipboard(text)
            self.xdotool("key", "ctrl+v")
            return "paste " + ("with no clipboard owner" if text is None else f"{len(text)} chars")
        typed = "".join(rng.choice("abc XYZ 019.-'\"<>") for _ in range(rng.randrange(1, 12)))
        self.xdotool("type", "--delay", "5", typed)
        return f"type {typed!r}"

    def run(self, actions):
        for number in range(1, actions + 1):
            if number % 10 == 1:
                self.end_without_generator()
            dialog = self.dialog() if number % 5 == 0 else None
            action = self.answer_dialog(dialog) if dialog else self.act()
            print(f"{number} {action}", file=self.log, flush=True)
            time.sleep(0.05)
            self.alive(f"action {number} ({action})")
            if "frame close" in action:
                time.sleep(0.5)
                self.end_without_generator()

    def end_without_generator(self):
        """With the generator window closed by its frame the program goes on while another
        window is open, and the generator's controls are out of reach: the other windows are
        closed by their frames too, so the program ends, and it starts again."""
        if self.program.poll() is not None or self.find("^" + re.escape(CAPTION_PREFIX)):
            self.refresh_windows()
            return
        for _ in range(10):
            result = self.xdotool("search", "--onlyvisible", "--pid", str(self.program.pid))
            for window in result.stdout.split():
                close_window(self.env["DISPLAY"], window)
            try:
                self.program.wait(timeout=2)
                break
            except subprocess.TimeoutExpired:
                continue
        self.alive("the generator window's close by its frame")
    def close(self):
        """Ends the program with its Close button, once no modal box is in the way."""
        for _ in range(5):
            time.sleep(1)  # a box the last action asked for comes up first
            for _ in range(10):
                dialog = self.dialog()
                if not dialog:
                    break
                self.xdotool("windowactivate", dialog)
                time.sleep(0.2)
                self.xdotool("key", "Escape")
                time.sleep(0.3)
            self.refresh_windows()
            self.click_in(self.main, CLOSE_BUTTON, "cmdClose")
            try:
                return self.program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                continue
        raise CaseFailed("Close did not end the program")


def chosen_seed():
    value = os.environ.get("BRISKLET_MONKEY_SEED", "")
    if value == "random":
        return random.SystemRandom().randrange(1 << 32)
    return int(value) if value else DEFAULT_SEED


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    seed = chosen_seed()
    actions = int(os.environ.get("BRISKLET_MONKEY_ACTIONS", DEFAULT_ACTIONS))
    print(f"monkey seed {seed}, {actions} actions (replay: BRISKLET_MONKEY_SEED={seed} "
          f"BRISKLET_MONKEY_ACTIONS={actions})", flush=True)
    program_log = os.path.join(args.outdir, "monkey-program.log")
    try:
        with Desktop(window_manager=True, session_bus=True) as desktop, \
                open(program_log, "w") as plog, \
                open(os.path.join(args.outdir, "monkey-actions.log"), "w") as alog:
            env = desktop.environment()
            if os.geteuid() == 0:
                env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            monkey = Monkey(env, args.binary, plog, random.Random(seed), alog)
            try:
                monkey.start()
                monkey.run(actions)
                code = monkey.close()
                if code != 0:
                    raise CaseFailed(f"the program ended with code {code} on Close")
            except BaseException:
                desktop.screenshot(os.path.join(args.outdir, "monkey-failed.png"))
                raise
            finally:
                monkey.drop_clipboard()
                program = monkey.program
                if program is not None and program.poll() is None:
                    os.killpg(program.pid, signal.SIGKILL)
                    program.wait(timeout=STEP_TIMEOUT)
        print(f"PASS monkey seed {seed}: {actions} actions")
        return 0
    except (CaseFailed, subprocess.TimeoutExpired) as error:
        print(f"FAIL monkey seed {seed}: {error}", file=sys.stderr)
        with open(program_log, errors="replace") as plog:
            report = plog.read()
        start = report.find("==ERROR")
        print(report[start:start + 6000] if start >= 0 else report[-3000:], file=sys.stderr)
        print(f"replay: BRISKLET_MONKEY_SEED={seed} BRISKLET_MONKEY_ACTIONS={actions}",
              file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
