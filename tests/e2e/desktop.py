"""A private desktop for end-to-end cases: an Xvfb server, a window manager on it and, on request,
a private D-Bus session bus (for the accessibility bus). Every process started here is ended by
`Desktop.close()` (or on leaving the `with` block), and every wait is bounded.

    with Desktop(window_manager=True, session_bus=True) as desktop:
        env = desktop.environment()          # DISPLAY, DBUS_SESSION_BUS_ADDRESS, QT_QPA_PLATFORM
        subprocess.Popen([binary], env=env)
"""

import os
import select
import shutil
import signal
import subprocess
import time

STEP_TIMEOUT = 15


class DesktopError(RuntimeError):
    pass


def _read_line(fd, timeout, what):
    reply = b""
    deadline = time.monotonic() + timeout
    while not reply.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            raise DesktopError(f"timed out waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise DesktopError(f"{what} ended early")
        reply += chunk
    return reply.decode().strip()


def _end(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout=STEP_TIMEOUT)


class Desktop:
    """Xvfb on a display of its own choosing (the first whose sockets it can bind), openbox on it
    when `window_manager` is true, and a private session bus when `session_bus` is true."""

    def __init__(self, window_manager=True, session_bus=False, screen="1280x1024x24"):
        self.processes = []
        self.display = None
        self.bus_address = None
        try:
            self._start_xvfb(screen)
            if window_manager:
                self._start_window_manager()
            if session_bus:
                self._start_session_bus()
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self, screen):
        read_end, write_end = os.pipe()
        try:
            process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                pass_fds=(write_end,), start_new_session=True)
        finally:
            os.close(write_end)
        self.processes.append(process)
        try:
            self.display = ":" + _read_line(read_end, STEP_TIMEOUT, "Xvfb")
        finally:
            os.close(read_end)

    def _start_window_manager(self):
        if shutil.which("openbox") is None:
            raise DesktopError("openbox is not installed (scripts/install-deps installs it)")
        env = dict(os.environ, DISPLAY=self.display)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        process = subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        # The manager is up once it owns the screen's WM selection (_NET_SUPPORTING_WM_CHECK).
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise DesktopError(f"openbox ended early with code {process.returncode}")
            probe = subprocess.run(
                ["xprop", "-display", self.display, "-root", "_NET_SUPPORTING_WM_CHECK"],
                capture_output=True, text=True, timeout=STEP_TIMEOUT)
            if "window id" in probe.stdout:
                return
            time.sleep(0.1)
        raise DesktopError("timed out waiting for openbox")

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            process = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--print-address={write_end}"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                pass_fds=(write_end,), start_new_session=True)
        finally:
            os.close(write_end)
        self.processes.append(process)
        try:
            self.bus_address = _read_line(read_end, STEP_TIMEOUT, "dbus-daemon")
        finally:
            os.close(read_end)

    def environment(self, base=None, **extra):
        """The environment for a program on this desktop (X11 through xcb)."""
        env = dict(os.environ if base is None else base)
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        if self.bus_address is not None:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.update(extra)
        return env

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       capture_output=True, timeout=STEP_TIMEOUT)

    def close(self):
        for process in reversed(self.processes):
            _end(process)
        self.processes = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
