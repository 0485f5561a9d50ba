"""A private Wayland desktop for end-to-end cases: a headless compositor (sway, mutter or KWin)
with a session bus of its own, and the built brisklet on it as a native Wayland client (or
through the compositor's XWayland), read through AT-SPI as in the assistive walks.

    with WaylandProgram(binary, outdir, "name", "sway") as program:
        window = program.frame(GENERATOR_CAPTION)

sway refuses to run as root, and a desktop runs as its user: run_cases starts each case as an
unprivileged user (nobody) when it is started as root, with a runtime folder of that user's own
(mode 0700). Every process started here is ended on leaving the block; every wait is bounded.
"""

import glob
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from assistive import GENERATOR_CAPTION, WINDOW_TIMEOUT, CaseFailed, Program, wait_for
from desktop import STEP_TIMEOUT, _end, _read_line

OUTPUT = (1280, 1024)
COMPOSITORS = ("sway", "mutter", "kwin")
CASE_TIMEOUT = 300
# Linux input key codes of the keys the cases press, by xdotool's names, for KWin and mutter.
KEY_CODES = {"Escape": 1, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42, "v": 47, "alt": 56,
             "space": 57, "F4": 62, "F8": 66, "F10": 68, "Home": 102, "Up": 103, "Left": 105,
             "Right": 106, "End": 107, "Down": 108, "Menu": 127}
# The fake input client (tests/e2e/fake_input), built with the program; run_cases sets it.
FAKE_INPUT = ""
UNPRIVILEGED = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


class Compositor:
    """One headless compositor with its private runtime folder and session bus. `xwayland`
    starts the compositor's X server too, for clients on QT_QPA_PLATFORM=xcb."""

    def __init__(self, kind, xwayland=False, scale=1):
        if kind not in COMPOSITORS:
            raise CaseFailed(f"unknown compositor {kind!r}")
        self.kind = kind
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix=f"brisklet-{kind}-")  # mode 0700, ours
        self.home = os.path.join(self.runtime, "home")
        os.mkdir(self.home)
        self.display = None  # XWayland's, when asked for
        self.fake_input = None  # KWin's keys and pointer
        self.remote_desktop = None  # mutter's keys: its remote desktop session
        self.kwin_scripts = 0  # marks each KWin script's lines in KWin's log
        try:
            self.env = self._base_environment()
            self._start_session_bus()
            getattr(self, "_start_" + kind)(xwayland, scale)
            self.wayland_display = self._wait_for_socket()
            self.env["WAYLAND_DISPLAY"] = self.wayland_display
            if kind == "sway":
                # A keyboard on the seat from the start, as on a desktop: a client binds a
                # keyboard when the seat gets one, and a wtype that comes and goes with its keys
                # is gone before the client is ready for them. This one only waits.
                self._start(["wtype", "-s", str(3600 * 1000)])
            if kind == "kwin":
                self._start_fake_input()
            if kind == "mutter":
                self._start_remote_desktop()
            if xwayland:
                self.display = wait_for("XWayland's display", self._xwayland_display,
                                        STEP_TIMEOUT)
                self.env["DISPLAY"] = self.display
        except BaseException:
            self.close()
            raise

    def _base_environment(self):
        env = {key: value for key, value in os.environ.items()
               if key in ("PATH", "LANG", "LC_ALL", "TZ", "TERM")}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"))
        return env

    def _start(self, args, **extra):
        env = dict(self.env, **extra)
        log = open(os.path.join(self.runtime, f"{self.kind}.log"), "w")
        process = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        log.close()
        self.processes.append(process)
        return process

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            process = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--print-address={write_end}"], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                pass_fds=(write_end,), start_new_session=True)
        finally:
            os.close(write_end)
        self.processes.append(process)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, STEP_TIMEOUT,
                                                              "dbus-daemon")
        finally:
            os.close(read_end)

    def _start_sway(self, xwayland, scale):
        config = os.path.join(self.runtime, "sway.config")
        with open(config, "w") as out:
            out.write(f"output HEADLESS-1 resolution {OUTPUT[0]}x{OUTPUT[1]} scale {scale}\n")
            # A floating desktop, as GNOME and Plasma are: each window at the size it asks for.
            # Tiling is sway's own choice and no property of the program.
            out.write('for_window [app_id=".*"] floating enable\n')
            out.write('for_window [class=".*"] floating enable\n')
            out.write(f"xwayland {'enable' if xwayland else 'disable'}\n")
            if xwayland:
                out.write('exec sh -c \'echo "$DISPLAY" > "$XDG_RUNTIME_DIR/xwayland-display"\'\n')
        self._start(["sway", "-c", config], WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                    WLR_LIBINPUT_NO_DEVICES="1")

    def _start_mutter(self, xwayland, scale):
        if scale != 1:
            raise CaseFailed("mutter takes no scale for its virtual monitor on the command line")
        self._start(["mutter", "--headless", "--wayland", "--virtual-monitor",
                     f"{OUTPUT[0]}x{OUTPUT[1]}"] + ([] if xwayland else ["--no-x11"]))

    def _start_kwin(self, xwayland, scale):
        # Debian installs kwin_wayland with a file capability (cap_sys_resource); where the
        # container's bounding set lacks it, exec fails with EPERM. A copy carries no
        # capability, and KWin needs none to run; it keeps its name, which KWin's own Qt platform
        # plugin checks before it starts.
        folder = os.path.join(self.runtime, "kwin")
        os.mkdir(folder)
        binary = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", binary)
        # KWin takes the size in logical pixels: the output has OUTPUT's pixels at any scale, as
        # sway's has.
        self._start([binary, "--virtual", "--width", str(OUTPUT[0] // scale),
                     "--height", str(OUTPUT[1] // scale),
                     "--scale", str(scale), "--socket", "wayland-brisklet"]
                    + (["--xwayland"] if xwayland else []),
                    # Its screenshot and fake input interfaces serve only programs named in their
                    # desktop files, which a test's own tools are not.
                    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
                    KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")

    def _start_fake_input(self):
        if not FAKE_INPUT:
            raise CaseFailed("no fake input client given (--fake-input)")
        self.fake_input = subprocess.Popen(
            [FAKE_INPUT], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(os.path.join(self.runtime, "fake_input.log"), "w"), text=True,
            start_new_session=True)
        self.processes.append(self.fake_input)

    def fake(self, *commands):
        """Sends commands to KWin's fake input ("key 15 pressed", "move 10 20"), each taken by
        KWin before the next."""
        for command in commands:
            self.fake_input.stdin.write(command + "\n")
            self.fake_input.stdin.flush()
            answer = _read_line(self.fake_input.stdout.fileno(), STEP_TIMEOUT, "fake_input")
            if answer != "ok":
                raise CaseFailed(f"fake input took no {command!r}: {answer}")

    def _start_remote_desktop(self):
        """A remote desktop session of mutter's, for keys: it gives the seat a keyboard for as
        long as our bus connection lives. It needs no PipeWire: only pointer motion to a place
        would (it takes a screen cast stream)."""
        import dbus

        self.remote_bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        service = "org.gnome.Mutter.RemoteDesktop"
        wait_for("mutter's remote desktop interface",
                 lambda: self.remote_bus.name_has_owner(service), STEP_TIMEOUT)
        remote = dbus.Interface(
            self.remote_bus.get_object(service, "/org/gnome/Mutter/RemoteDesktop"), service)
        path = remote.CreateSession(timeout=STEP_TIMEOUT)
        self.remote_desktop = dbus.Interface(self.remote_bus.get_object(service, path),
                                             service + ".Session")
        self.remote_desktop.Start(timeout=STEP_TIMEOUT)
        # mutter gives the seat its keyboard with the session's first key, and a client that
        # binds the keyboard then has lost that key: the first key a case sent (the Space that
        # opens the launch menu) never reached the program. One Shift, before the program
        # starts, puts the keyboard on the seat for good.
        for pressed in (True, False):
            self.remote_desktop.NotifyKeyboardKeycode(dbus.UInt32(KEY_CODES["shift"]), pressed,
                                                      timeout=STEP_TIMEOUT)

    def key(self, code, pressed):
        """One key (a Linux input key code) pressed or released, on KWin or mutter."""
        if self.kind == "kwin":
            self.fake(f"key {code} {'pressed' if pressed else 'released'}")
        else:
            import dbus

            self.remote_desktop.NotifyKeyboardKeycode(dbus.UInt32(code), pressed,
                                                      timeout=STEP_TIMEOUT)

    def kwin_script(self, name, source):
        """Runs a KWin script (JavaScript, with `workspace`) once, through KWin's scripting
        interface: the way to focus, resize and close windows from outside on KWin. Returns the
        lines the script printed with print(MARK + " " + ...), MARK being the name it is given
        here."""
        import dbus

        self.kwin_scripts += 1
        mark = f"brisklet-{name}-{self.kwin_scripts}"
        path = os.path.join(self.runtime, f"{mark}.js")
        with open(path, "w") as out:
            out.write(f"const MARK = {json.dumps(mark)};\n{source}\nprint(MARK + ' ran');\n")
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        scripting = dbus.Interface(bus.get_object("org.kde.KWin", "/Scripting"),
                                   "org.kde.kwin.Scripting")
        number = scripting.loadScript(path, mark, signature="ss", timeout=STEP_TIMEOUT)
        if number < 0:
            raise CaseFailed(f"KWin did not load the script {mark}")

        def printed():
            with open(os.path.join(self.runtime, "kwin.log"), errors="replace") as log:
                found = [line.split(mark + " ", 1)[1].rstrip("\n") for line in log
                         if mark + " " in line]
            return found if found and found[-1] == "ran" else None
        try:
            scripting.start(timeout=STEP_TIMEOUT)  # runs the scripts loaded and not yet run
            # KWin reads the script's file on a thread of its own and runs it afterwards: a
            # script unloaded as soon as start() returns may never run, all the more on a
            # loaded machine. Unloaded once it has said so.
            return wait_for(f"KWin to run the script {mark}", printed)[:-1]
        finally:
            scripting.unloadScript(mark, timeout=STEP_TIMEOUT)
            bus.close()

    def kwin_window(self, caption, name, action):
        """Runs `action` (JavaScript, on `window`) on the KWin window with this caption."""
        self.kwin_script(name, "for (const window of workspace.clientList()) {\n"
                               f"  if (window.caption === {json.dumps(caption)}) {{ {action} }}\n"
                               "}\n")

    def kwin_windows(self):
        """KWin's windows as its scripts see them: [{name, x, y, width, height, popup,
        active}]."""
        return [json.loads(line) for line in self.kwin_script(
            "windows", "for (const window of workspace.clientList()) {\n"
                       "  print(MARK + ' ' + JSON.stringify({\n"
                       "    name: window.caption, x: window.frameGeometry.x,\n"
                       "    y: window.frameGeometry.y, width: window.frameGeometry.width,\n"
                       "    height: window.frameGeometry.height,\n"
                       "    popup: window.popupWindow, active: window.active}));\n"
                       "}\n")]

    def toplevel_names(self):
        """The captions of the windows of their own (no pop-ups), where the compositor says."""
        if self.kind == "sway":
            return [view["name"] for view in self.windows()]
        if self.kind == "kwin":
            return [window["name"] for window in self.kwin_windows() if not window["popup"]]
        raise CaseFailed(f"{self.kind} offers no list of windows")

    # The smallest change of a window's width a resize request can make: mutter's keyboard
    # resize steps by 10 pixels.
    RESIZE_STEPS = {"sway": 1, "kwin": 1, "mutter": 10}

    def resize_width(self, caption, delta):
        """Asks the compositor to make the window `delta` pixels wider, as a user's drag does;
        mutter is done by the program (WaylandProgram.resize_width), through its keys."""
        if self.kind == "sway":
            step = "grow" if delta > 0 else "shrink"
            self.swaymsg(f'[title="^{caption}$"] resize {step} width {abs(delta)} px')
        elif self.kind == "kwin":
            self.kwin_window(caption, "resize", "const place = window.frameGeometry;\n"
                             "window.frameGeometry = {x: place.x, y: place.y, "
                             f"width: place.width + {delta}, height: place.height}};")
        else:
            raise CaseFailed(f"{self.kind} takes no resize request from outside")

    def close_window(self, caption):
        """Asks the window to close, as its frame's close button does."""
        if self.kind == "sway":
            self.swaymsg(f'[title="^{caption}$"] kill')
        elif self.kind == "kwin":
            self.kwin_window(caption, "close", "window.closeWindow();")
        else:
            raise CaseFailed(f"{self.kind} takes no close request from outside")

    def _wait_for_socket(self):
        def probe():
            for process in self.processes:
                if process.poll() is not None:
                    raise CaseFailed(f"{self.kind} ended early with code {process.returncode}:\n"
                                     + self.log_tail())
            sockets = [path for path in glob.glob(os.path.join(self.runtime, "wayland-*"))
                       if not path.endswith(".lock")]
            return os.path.basename(sockets[0]) if sockets else None
        return wait_for(f"{self.kind}'s Wayland socket", probe, STEP_TIMEOUT)

    def _xwayland_display(self):
        path = os.path.join(self.runtime, "xwayland-display")
        if os.path.exists(path):
            with open(path) as file:
                return file.read().strip() or None
        return None

    def log_tail(self, lines=15):
        try:
            with open(os.path.join(self.runtime, f"{self.kind}.log"), errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    def swaymsg(self, *args):
        """A sway IPC request; its JSON answer."""
        sockets = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        if not sockets:
            raise CaseFailed("sway's IPC socket is missing")
        result = subprocess.run(["swaymsg", "-s", sockets[0], "-r", *args], env=self.env,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            raise CaseFailed(f"swaymsg {' '.join(args)} failed: {result.stdout}{result.stderr}")
        return json.loads(result.stdout)

    def windows(self):
        """sway's windows (views), as {name, app_id, shell, rect, window_rect, fullscreen_mode,
        focused, id, pid}."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.swaymsg("-t", "get_tree"))
        return found

    def screenshot(self, path):
        """A picture of the whole output where the compositor gives one: grim on sway, KWin's
        ScreenShot2 interface; mutter alone has none (GNOME Shell's is not in it). False when
        none was taken."""
        if self.kind == "sway":
            result = subprocess.run(["grim", path], env=self.env, capture_output=True,
                                    timeout=STEP_TIMEOUT)
            return result.returncode == 0
        if self.kind == "kwin":
            return self._kwin_screenshot(path)
        return False

    def _kwin_screenshot(self, path):
        import dbus

        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        shots = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                               "org.kde.KWin.ScreenShot2")
        read_end, write_end = os.pipe()
        try:
            answer = shots.CaptureWorkspace({}, dbus.types.UnixFd(write_end), timeout=STEP_TIMEOUT)
        except dbus.exceptions.DBusException:
            return False
        finally:
            os.close(write_end)
        pixels = b""
        with os.fdopen(read_end, "rb") as pipe:
            pixels = pipe.read()
        # Raw QImage rows; format 5 and 6 are ARGB32, B G R A in memory on this machine.
        width, height, stride = (int(answer[key]) for key in ("width", "height", "stride"))
        if int(answer["format"]) not in (4, 5, 6) or stride != width * 4:
            return False
        result = subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8",
                                 "bgra:-", path], input=pixels, capture_output=True,
                                timeout=STEP_TIMEOUT)
        return result.returncode == 0

    def close(self):
        for process in reversed(self.processes):
            _end(process)
        self.processes = []
        shutil.rmtree(self.runtime, ignore_errors=True)


# The compositor of a batch of cases: each case starts a program of its own on the compositor
# session the cases before it used, which saves a compositor's start and end a case. One process
# has one compositor: pyatspi finds the accessibility bus through the session bus once, as it is
# imported, and the session bus comes and goes with the compositor.
SHARED = {}


class OtherCompositor(Exception):
    """The case asks for a compositor of other options than the batch's (XWayland, a scale): it
    runs first in a batch of its own."""


def shared_compositor(kind, xwayland, scale):
    key = (kind, xwayland, scale)
    if key not in SHARED:
        if SHARED:
            raise OtherCompositor(key)
        SHARED[key] = Compositor(kind, xwayland=xwayland, scale=scale)
    return SHARED[key]


def close_shared():
    for compositor in SHARED.values():
        compositor.close()
    SHARED.clear()


class WaylandProgram(Program):
    """The assistive walks' program (assistive.Program) on a Wayland compositor: the same tree,
    with the keys, the clipboard and the window activation of Wayland."""

    def __init__(self, binary, outdir, name, compositor="sway", xwayland=False, scale=1,
                 extra_environment=None):
        super().__init__(binary, outdir, name, extra_environment)
        self.kind = compositor
        self.xwayland = xwayland
        self.scale = scale
        self.compositor = None

    def _start(self):
        self.compositor = shared_compositor(self.kind, self.xwayland, self.scale)
        self.env = dict(self.compositor.env)
        # pyatspi finds the accessibility bus through the session bus at import.
        for key in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"):
            os.environ[key] = self.env[key]
        os.environ.pop("DISPLAY", None)
        self._switch_accessibility_on()
        env = dict(self.env, QT_QPA_PLATFORM="xcb" if self.xwayland else "wayland",
                   **self.extra_environment)
        self.log = open(os.path.join(self.outdir, f"{self.name}.log"), "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen([self.binary], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        import pyatspi

        self.pyatspi = pyatspi
        wait_for("the generator window", lambda: self.frame_or_none(GENERATOR_CAPTION),
                 WINDOW_TIMEOUT)
        time.sleep(1)  # the first layout and the news pane

    def __exit__(self, kind, value, traceback):
        if kind is not None and self.compositor is not None:
            path = os.path.join(self.outdir, f"{self.name}-failed.png")
            if self.compositor.screenshot(path):
                print(f"screenshot kept: {path}", file=sys.stderr)
            print(f"{self.kind}'s last words:\n{self.compositor.log_tail()}", file=sys.stderr)
        if self.process is not None:
            self.end_session()
        if self.log is not None:
            self.log.close()
        return False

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
            if int(fields[3]) == self.process.pid and fields[0] != "Z":
                found.append(int(entry))
        return found

    def end_session(self):
        for pid in self.session_processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.process.poll() is None:
            self.process.wait(timeout=STEP_TIMEOUT)

    # What differs from X11.

    def run(self, *args):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True,
                                timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            raise CaseFailed(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def keys(self, *names, settle=0.5):
        """Keys as xdotool names them ("Tab", "shift+F10"), through the compositor's virtual
        keyboard (wtype on sway), fake input (KWin) or remote desktop session (mutter)."""
        if self.kind in ("kwin", "mutter"):
            for name in names:
                codes = [KEY_CODES[key] for key in name.split("+")]
                for code in codes:
                    self.compositor.key(code, True)
                for code in reversed(codes):
                    self.compositor.key(code, False)
                time.sleep(0.1)
            time.sleep(settle)
            return
        if self.kind != "sway":
            raise CaseFailed(f"{self.kind} offers no virtual keyboard to send keys with")
        args = ["wtype"]
        for name in names:
            *modifiers, key = name.split("+")
            for modifier in modifiers:
                args += ["-M", modifier]
            args += ["-k", key, "-s", "100"]
            for modifier in reversed(modifiers):
                args += ["-m", modifier]
        self.run(*args)
        time.sleep(settle)

    def activate(self, caption):
        """Gives the window with this caption the focus, as a click on it does."""
        if self.kind == "sway":
            self.compositor.swaymsg(f'[title="^{caption}$"] focus')
        elif self.kind == "kwin":
            self._activate_on_kwin(caption)
        else:
            self._activate_on_mutter(caption)

    def _activate_on_mutter(self, caption):
        """mutter takes no request from outside: Alt+Escape, its key that brings the next
        window to the front and gives it the focus, until the window is the active one."""
        frame = self.frame(caption)

        def active():
            if self.has_state(frame, self.pyatspi.STATE_ACTIVE):
                return True
            self.keys("alt+Escape", settle=0.5)
            return False
        wait_for(f"mutter to make {caption!r} the active window", active)

    def resize_width(self, caption, delta):
        """Makes the window `delta` pixels wider (a multiple of Compositor.RESIZE_STEPS), as a
        user's drag does: on mutter with its keyboard resize (Alt+F8, arrows, Return),
        elsewhere by the compositor's own request."""
        if self.kind != "mutter":
            self.compositor.resize_width(caption, delta)
            return
        step = Compositor.RESIZE_STEPS["mutter"]
        if delta % step:
            raise CaseFailed(f"mutter resizes by {step} pixels, not {delta}")
        self.activate(caption)
        # The first Right of a keyboard resize picks the right edge; each arrow after it moves
        # that edge by a step.
        arrow = "Right" if delta > 0 else "Left"
        self.keys("alt+F8", "Right", *[arrow] * (abs(delta) // step), "Return")

    def close_window(self, caption):
        """Closes the window as its frame's close button does: on mutter with its Alt+F4,
        elsewhere by the compositor's own request."""
        if self.kind != "mutter":
            self.compositor.close_window(caption)
            return
        self.activate(caption)
        self.keys("alt+F4")

    def _activate_on_kwin(self, caption):
        """As xdotool's --sync does on X11: returns once KWin has made the window the active
        one. A window the program has shown but KWin has not mapped yet (the demonstration window
        just after Generate) takes the focus when it comes, so this first waits until KWin has
        every window the program shows."""
        kwin = self.compositor

        def every_window_mapped():
            shown = {frame.name for frame in self.frames()
                     if frame is not None and frame.getRoleName() == "frame"
                     and self.showing(frame)}
            return shown <= set(kwin.toplevel_names())
        wait_for("KWin to map every window the program shows", every_window_mapped)

        def active():
            kwin.kwin_window(caption, "activate", "workspace.activeClient = window;")
            return any(window["name"] == caption and window["active"]
                       for window in kwin.kwin_windows())
        wait_for(f"KWin to make {caption!r} the active window", active)

    def clipboard(self):
        result = subprocess.run(["wl-paste", "--no-newline"], env=self.env, capture_output=True,
                                timeout=STEP_TIMEOUT)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def window_id(self, caption):
        raise CaseFailed("Wayland has no window ids for other programs")

    # Geometry: window-relative, through AT-SPI (screen places are not known on Wayland).

    def extents(self, node, frame=None):
        """The node's place and size in pixels, relative to the client area of its window
        (`frame`; the node itself when it is a window). Taken from the desktop coordinates of
        both, as Qt 6.4 reports window coordinates of a control wrong on xcb (its size grows by
        the window's place)."""
        def desktop(item):
            try:
                component = item.queryComponent()
            except NotImplementedError:
                return None
            rect = component.getExtents(self.pyatspi.DESKTOP_COORDS)
            return (rect.x, rect.y, rect.width, rect.height)
        if desktop(node) is None:
            return None
        x, y, width, height = desktop(node)
        if frame is None:
            return (0, 0, width, height)
        origin = desktop(frame)
        return (x - origin[0], y - origin[1], width, height)


def unprivileged_command(command):
    """The command as the unprivileged user when we are root; as it is otherwise."""
    return (UNPRIVILEGED + command) if os.geteuid() == 0 else command


def output_folder(outdir):
    """The cases' output folder, writable by the user the cases run as."""
    folder = os.path.join(outdir, "wayland")
    os.makedirs(folder, exist_ok=True)
    if os.geteuid() == 0:
        shutil.chown(folder, "nobody", "nogroup")
    return folder


def check_access(binary):
    """The unprivileged user must reach the built program (every folder on its path o+x)."""
    probe = subprocess.run(unprivileged_command(["test", "-x", binary]), timeout=STEP_TIMEOUT)
    if probe.returncode != 0:
        raise SystemExit(f"{binary} is not executable by the user the Wayland cases run as "
                         "(nobody): every folder on its path needs o+x")


class _Lines:
    """The lines of a pipe, each waited for up to a deadline."""

    def __init__(self, fd):
        self.fd = fd
        self.buffer = b""

    def next(self, timeout):
        """The next line, or None when none came within `timeout` seconds or the pipe ended."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([self.fd], [], [], remaining)[0]:
                return None
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace")


def run_cases(cases, description):
    """Runs the named cases (all by default) on each compositor asked for that the case runs on
    (cases: name -> (function, compositors)), as the unprivileged user, in one process a
    compositor that keeps its compositor sessions from case to case; returns 1 if any
    failed."""
    import argparse

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("--compositor", action="append", choices=COMPOSITORS)
    parser.add_argument("--fake-input", default="", help="the fake input client, for KWin")
    parser.add_argument("--batch", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    compositors = args.compositor or ["sway"]
    global FAKE_INPUT
    FAKE_INPUT = os.path.abspath(args.fake_input) if args.fake_input else ""
    if args.batch:
        # Ended from outside (a timeout), the batch still ends its compositors and program,
        # which run in sessions of their own.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended from outside"))
        # A case that fails ends the batch, so that the next starts on a compositor of its own.
        try:
            for name in args.cases:
                try:
                    cases[name][0](args.binary, args.outdir, compositors[0])
                except OtherCompositor:
                    print(f"AGAIN {name} on {compositors[0]}", flush=True)
                    return 0
                except (CaseFailed, subprocess.TimeoutExpired) as error:
                    print(f"FAIL {name} on {compositors[0]}: {error}", flush=True)
                    return 0
                print(f"PASS {name} on {compositors[0]}", flush=True)
        finally:
            close_shared()
        return 0
    outdir = output_folder(args.outdir)
    check_access(args.binary)
    failed = []
    total = 0
    for compositor in compositors:
        names = [name for name in args.cases or list(cases) if compositor in cases[name][1]]
        total += len(names)
        while names:
            # One process as the unprivileged user runs the cases left in order, each within
            # CASE_TIMEOUT, up to the first that fails, overruns or needs a compositor of its own;
            # the next process goes on from there.
            command = unprivileged_command(
                ["/usr/bin/python3", os.path.abspath(sys.argv[0]), "--binary", args.binary,
                 "--outdir", outdir, "--compositor", compositor, "--fake-input", FAKE_INPUT,
                 "--batch"] + names)
            batch = subprocess.Popen(command, stdout=subprocess.PIPE)
            lines = _Lines(batch.stdout.fileno())
            again = False
            line = None
            while names:
                line = lines.next(CASE_TIMEOUT)
                if line is None:
                    break
                word, _, rest = line.partition(" ")
                if word not in ("PASS", "FAIL", "AGAIN") or not rest.startswith(names[0] + " "):
                    print(line, flush=True)
                    continue
                if word == "AGAIN":
                    again = True
                    break
                print(line, flush=True)
                names.pop(0)
                if word == "FAIL":
                    failed.append(rest.split(":", 1)[0])
                    break
            if names and not again and line is None:
                print(f"FAIL {names[0]} on {compositor}: timed out, or its process ended",
                      flush=True)
                failed.append(f"{names[0]} on {compositor}")
                names.pop(0)
            # A batch that answered ends by itself, its compositor with it; one that overran is
            # ended.
            if line is None:
                batch.terminate()
            try:
                batch.wait(timeout=STEP_TIMEOUT)
            except subprocess.TimeoutExpired:
                batch.terminate()
                try:
                    batch.wait(timeout=STEP_TIMEOUT)
                except subprocess.TimeoutExpired:
                    batch.kill()
                    batch.wait()
    print(f"{total - len(failed)} passed, {len(failed)} failed" +
          (f": {', '.join(failed)}" if failed else ""))
    return 1 if failed else 0
