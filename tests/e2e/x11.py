"""A few X11 requests the command-line tools do not make, through libX11 (ctypes): closing a
window as its frame's close button does (WM_DELETE_WINDOW), and asking the window manager to
put a window in full screen, as its key binding or a pager does."""

import ctypes
import ctypes.util

_X = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
_X.XOpenDisplay.restype = ctypes.c_void_p
_X.XOpenDisplay.argtypes = [ctypes.c_char_p]
_X.XCloseDisplay.argtypes = [ctypes.c_void_p]
_X.XInternAtom.restype = ctypes.c_ulong
_X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                          ctypes.c_void_p]
_X.XFlush.argtypes = [ctypes.c_void_p]
_X.XDefaultRootWindow.restype = ctypes.c_ulong
_X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window that is gone by the time the request arrives is no error of the caller's: without a
# handler of its own libX11 would end the process.
_ignore_errors = _ErrorHandler(lambda display, error: 0)
_X.XSetErrorHandler(_ignore_errors)
NO_EVENT_MASK = 0
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)
CLIENT_MESSAGE = 33
NET_WM_STATE_ADD = 1
SOURCE_PAGER = 2


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send(display, window, message_type, data, to_root):
    dpy = _X.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError(f"cannot open display {display}")
    try:
        event = _Event()
        message = event.client
        message.type = CLIENT_MESSAGE
        message.window = int(window)
        message.message_type = _X.XInternAtom(dpy, message_type, 0)
        message.format = 32
        for index, value in enumerate(data):
            message.data[index] = _X.XInternAtom(dpy, value, 0) if isinstance(value, bytes) else value
        if to_root:
            _X.XSendEvent(dpy, _X.XDefaultRootWindow(dpy), 0, SUBSTRUCTURE_NOTIFY_AND_REDIRECT,
                          ctypes.byref(event))
        else:
            _X.XSendEvent(dpy, int(window), 0, NO_EVENT_MASK, ctypes.byref(event))
        _X.XFlush(dpy)
    finally:
        _X.XCloseDisplay(dpy)


def close_window(display, window):
    """Asks the window's program to close it (WM_DELETE_WINDOW), as a window manager does when
    the user presses the close button of the frame; works without a window manager too."""
    _send(display, window, b"WM_PROTOCOLS", [b"WM_DELETE_WINDOW", 0], to_root=False)


def request_full_screen(display, window):
    """Asks the window manager to put the window in full screen (_NET_WM_STATE)."""
    _send(display, window, b"_NET_WM_STATE",
          [NET_WM_STATE_ADD, b"_NET_WM_STATE_FULLSCREEN", 0, SOURCE_PAGER], to_root=True)


def request_maximise(display, window):
    """Asks the window manager to maximise the window both ways (_NET_WM_STATE), as its
    maximise button does."""
    _send(display, window, b"_NET_WM_STATE",
          [NET_WM_STATE_ADD, b"_NET_WM_STATE_MAXIMIZED_VERT", b"_NET_WM_STATE_MAXIMIZED_HORZ",
           SOURCE_PAGER], to_root=True)
