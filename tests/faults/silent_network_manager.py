#!/usr/bin/python3
"""A NetworkManager that lists its connection profiles and never answers GetSettings.

Runs on the bus at DBUS_SYSTEM_BUS_ADDRESS until it is ended. Properties.Get answers the
manager's State (the first argument, 70 when left out) and PrimaryConnection ("/"); Settings'
ListConnections lists as many profiles as the second argument says (30 when left out). Each
GetSettings is noted and held without an answer, as a NetworkManager that hangs on its
settings plugin does. The calls noted so far come back from org.brisklet.Test.GetSettingsCalls
on /, as one path per call.

python-dbusmock answers each method at once from its one main loop, so a call left unanswered
there would stop the mock as a whole; dbus-python's asynchronous methods hold a single reply.
"""

import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NM = "org.freedesktop.NetworkManager"
NM_PATH = "/org/freedesktop/NetworkManager"
SETTINGS = NM + ".Settings"
SETTINGS_PATH = NM_PATH + "/Settings"
PROFILE = SETTINGS + ".Connection"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Manager(dbus.service.Object):
    def __init__(self, bus, state):
        super().__init__(bus, NM_PATH)
        self.state = state

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if name == "State":
            return dbus.UInt32(self.state, variant_level=1)
        if name == "PrimaryConnection":
            return dbus.ObjectPath("/", variant_level=1)
        raise dbus.exceptions.DBusException(f"no property {name}",
                                            name="org.freedesktop.DBus.Error.UnknownProperty")


class Settings(dbus.service.Object):
    def __init__(self, bus, count):
        super().__init__(bus, SETTINGS_PATH)
        self.paths = [dbus.ObjectPath(f"{SETTINGS_PATH}/{i}") for i in range(1, count + 1)]

    @dbus.service.method(SETTINGS, in_signature="", out_signature="ao")
    def ListConnections(self):
        return self.paths


class Profile(dbus.service.Object):
    def __init__(self, bus, path, calls):
        super().__init__(bus, path)
        self.path = path
        self.calls = calls
        self.held = []

    @dbus.service.method(PROFILE, in_signature="", out_signature="a{sa{sv}}",
                         async_callbacks=("reply", "error"))
    def GetSettings(self, reply, error):
        self.calls.append(self.path)
        self.held.append((reply, error))


class Test(dbus.service.Object):
    def __init__(self, bus, calls):
        super().__init__(bus, "/")
        self.calls = calls

    @dbus.service.method("org.brisklet.Test", in_signature="", out_signature="as")
    def GetSettingsCalls(self):
        return self.calls


def main():
    state = int(sys.argv[1]) if len(sys.argv) > 1 else 70
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
    calls = []
    objects = [Manager(bus, state), Settings(bus, count), Test(bus, calls)]
    objects += [Profile(bus, path, calls) for path in objects[1].paths]
    name = dbus.service.BusName(NM, bus)
    GLib.MainLoop().run()
    del name, objects


if __name__ == "__main__":
    main()
