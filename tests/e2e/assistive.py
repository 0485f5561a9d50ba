"""The built brisklet on a private desktop with an assistive-technology bus, as a screen reader
user runs it: Xvfb, openbox, a session bus of its own (from desktop.py), accessibility switched on
the way a screen reader switches it on (org.a11y.Status.IsEnabled), and pyatspi reading the tree.

    with Program(binary, outdir, "name") as program:
        window = program.frame(GENERATOR_CAPTION)
        box = program.find(window, "check box", "Popupsize")

Every process started here is ended on leaving the block, and every wait is bounded.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop import Desktop

GENERATOR_CAPTION = "Tova Popup Generator - By: The brisklet authors"
CLOSERS_CAPTION = "Tova Popup Generator - Popup Closers - By: The brisklet authors"
WINDOW_TIMEOUT = 90  # the web engine and the start-up probe come first
STEP_TIMEOUT = 15
CONTAINER_ROLES = {"frame", "filler", "panel", "document web", "scroll pane"}


# The walks keep their own helpers and depend on no other case's module.
class CaseFailed(Exception):
    pass


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    raise CaseFailed(f"timed out waiting for {what}")


class Program:
    """One run of the program on its own desktop, with pyatspi connected to its bus."""

    def __init__(self, binary, outdir, name, extra_environment=None, assistive=True):
        self.assistive = assistive
        self.binary = binary
        self.outdir = outdir
        self.name = name
        self.extra_environment = extra_environment or {}
        self.desktop = None
        self.process = None
        self.log = None
        self.runtime = None
        self.pyatspi = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _start(self):
        # The accessibility bus keeps its socket in the runtime folder: one of its own, so that
        # runs side by side never share a bus.
        self.runtime = tempfile.mkdtemp(prefix="brisklet-a11y-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.desktop = Desktop(window_manager=True, session_bus=True)
        os.environ["DISPLAY"] = self.desktop.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.desktop.bus_address
        if self.assistive:
            self._switch_accessibility_on()
        env = self.desktop.environment(**self.extra_environment)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        self.log = open(os.path.join(self.outdir, f"{self.name}.log"), "w")
        self.process = subprocess.Popen(
            [self.binary], env=env, stdout=self.log, stderr=subprocess.STDOUT,
            start_new_session=True)
        if self.assistive:
            # pyatspi finds its bus through the session bus named in the environment at import,
            # so one process serves one program (run_cases runs each case in a process of its own).
            import pyatspi

            self.pyatspi = pyatspi
            wait_for("the generator window", lambda: self.frame_or_none(GENERATOR_CAPTION),
                     WINDOW_TIMEOUT)
        else:
            wait_for("the generator window", lambda: self.window_id(GENERATOR_CAPTION),
                     WINDOW_TIMEOUT)
        time.sleep(1)  # the first layout and the news pane

    def _switch_accessibility_on(self):
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
             "string:IsEnabled", "variant:boolean:true"],
            check=True, capture_output=True, timeout=STEP_TIMEOUT)

    def __exit__(self, kind, value, traceback):
        if kind is not None and self.desktop is not None and self.desktop.display:
            path = os.path.join(self.outdir, f"{self.name}-failed.png")
            self.desktop.screenshot(path)
            print(f"screenshot kept: {path}", file=sys.stderr)
        if self.process is not None and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=5)
        if self.desktop is not None:
            self.desktop.close()
        if self.log is not None:
            self.log.close()
        if self.runtime is not None:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    # The tree.

    def application(self):
        if self.process.poll() is not None:
            raise CaseFailed(f"brisklet ended early with code {self.process.returncode}")
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "brisklet":
                return app
        return None

    def frames(self):
        app = self.application()
        if app is None:
            return []
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def frame_or_none(self, caption):
        for frame in self.frames():
            if frame is not None and frame.name == caption and self.showing(frame):
                return frame
        return None

    def frame(self, caption):
        return wait_for(caption, lambda: self.frame_or_none(caption))

    def descendants(self, node):
        """Every node below this one, the inside of web pages left out."""
        found = []
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found.append(child)
                if child.getRoleName() != "document web":
                    found.extend(self.descendants(child))
        return found

    def find(self, root, role, name):
        for node in self.descendants(root):
            if node.getRoleName() == role and node.name == name:
                return node
        raise CaseFailed(f"no {role} named {name!r}")

    def has_state(self, node, state):
        return node.getState().contains(state)

    def showing(self, node):
        return self.has_state(node, self.pyatspi.STATE_SHOWING)

    def enabled(self, node):
        return self.has_state(node, self.pyatspi.STATE_ENABLED)

    def checked(self, node):
        return self.has_state(node, self.pyatspi.STATE_CHECKED)

    def focused(self, root):
        """The control of the window that has the keyboard focus (a web page's own focused
        element and the containers around the control do not count)."""
        for node in self.descendants(root):
            if (node.getRoleName() not in CONTAINER_ROLES
                    and self.has_state(node, self.pyatspi.STATE_FOCUSED)):
                return node
        return None

    def actions(self, node):
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def act(self, node, name):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == name:
                action.doAction(i)
                time.sleep(0.5)
                return
        raise CaseFailed(f"{node.name!r} has no action {name!r} (it has {self.actions(node)})")

    def text(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    # The desktop.

    def window_id(self, caption):
        """The X window with this caption, through the window manager's list; None if none."""
        if self.process.poll() is not None:
            raise CaseFailed(f"brisklet ended early with code {self.process.returncode}")
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                                env=self.desktop.environment(), capture_output=True, text=True,
                                timeout=STEP_TIMEOUT)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def activate(self, caption):
        """Gives the window with this caption the focus, as a click on it does."""
        self.run("xdotool", "windowactivate", "--sync", self.window_id(caption))

    def run(self, *args):
        result = subprocess.run(list(args), env=self.desktop.environment(), capture_output=True,
                                text=True, timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            raise CaseFailed(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def keys(self, *names, settle=0.5):
        self.run("xdotool", "key", "--delay", "100", *names)
        time.sleep(settle)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                env=self.desktop.environment(), capture_output=True,
                                timeout=STEP_TIMEOUT)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def wait_for_exit(self, timeout=STEP_TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise CaseFailed("brisklet did not end")

    def output(self):
        self.log.flush()
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()


def run_cases(cases, description, assistive=True):
    """Runs the named cases (all by default), each in a process of its own, and returns 1 if any
    failed."""
    import argparse

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("cases", nargs="*", default=list(cases))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    if len(args.cases) == 1:
        name = args.cases[0]
        try:
            with Program(args.binary, args.outdir, name, assistive=assistive) as program:
                cases[name](program)
        except (CaseFailed, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}", file=sys.stderr)
            return 1
        print(f"PASS {name}")
        return 0
    failed = []
    for name in args.cases:
        result = subprocess.run([sys.executable, sys.argv[0], "--binary", args.binary,
                                 "--outdir", args.outdir, name], timeout=600)
        if result.returncode != 0:
            failed.append(name)
    print(f"{len(args.cases) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0
