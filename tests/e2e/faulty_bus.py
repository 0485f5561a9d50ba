"""A D-Bus message bus that goes wrong after it has answered: a private dbus-daemon behind a relay
on a unix socket of its own.

late: every answer of the bus reaches the client `delay` seconds after the bus sent it.
silent_after_first: the first client (brisklet's start-up check) gets its answers; from then on
the bus never says another word, to it or to anyone, as a dbus-daemon that hangs does.
silent: the bus takes every connection and never says a word.

Used by the end-to-end cases (session_bus_faults.py) and by bench/faulty_buses.
"""

import os
import socket
import subprocess
import threading
import time


class FaultyBus:
    def __init__(self, path, mode, delay=0.0):
        assert mode in ("late", "silent_after_first", "silent")
        self.mode = mode
        self.delay = delay
        folder = os.path.dirname(path)
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={path}.daemon"], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)
        self.upstream = self.daemon.stdout.readline().strip().split(",")[0]
        self.upstream_path = self.upstream.split("=", 1)[1]
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        self.server.settimeout(0.2)
        self.path = path
        self.address = f"unix:path={path}"
        self.folder = folder
        self.clients = 0
        self.silent = mode == "silent"
        self.sockets = []
        self.stop = False
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while not self.stop:
            try:
                client = self.server.accept()[0]
            except socket.timeout:
                continue
            self.sockets.append(client)
            self.clients += 1
            if self.silent:
                continue  # taken, never answered
            bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            bus.connect(self.upstream_path)
            self.sockets.append(bus)
            first = self.clients == 1
            threading.Thread(target=self.pump, args=(client, bus, False, first),
                             daemon=True).start()
            threading.Thread(target=self.pump, args=(bus, client, True, first),
                             daemon=True).start()

    def pump(self, source, sink, answers, first):
        while not self.stop:
            try:
                data = source.recv(65536)
            except OSError:
                data = b""
            if not data:
                if first and self.mode == "silent_after_first":
                    self.silent = True  # the start-up check is done with the bus
                try:
                    sink.shutdown(socket.SHUT_WR)
                except OSError:
                    pass
                return
            if self.silent:
                continue
            if answers and self.delay:
                time.sleep(self.delay)
            try:
                sink.sendall(data)
            except OSError:
                return

    def close(self):
        self.stop = True
        self.thread.join()
        for held in self.sockets:
            try:
                held.close()
            except OSError:
                pass
        self.server.close()
        self.daemon.kill()
        self.daemon.wait()
        for path in (self.path, self.path + ".daemon"):
            try:
                os.unlink(path)
            except OSError:
                pass
