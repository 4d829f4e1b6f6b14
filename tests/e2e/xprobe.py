"""A second X client, for what xdotool cannot do: grabbing the pointer, and a
window that stays above the others."""
import ctypes
import ctypes.util

_x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int, ctypes.c_int,
                            ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
_x.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x.XCreateSimpleWindow.restype = ctypes.c_ulong
_x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                               ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
_x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
_x.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

GRAB_SUCCESS = 0
_BUTTON_PRESS_MASK = 1 << 2
_GRAB_MODE_ASYNC = 1
_XA_ATOM = 4


def pointer_grab_free():
    """Whether another client can grab the pointer now (nobody holds it)."""
    display = _x.XOpenDisplay(None)
    if not display:
        raise AssertionError("cannot open the display")
    try:
        root = _x.XDefaultRootWindow(display)
        status = _x.XGrabPointer(display, root, 0, _BUTTON_PRESS_MASK, _GRAB_MODE_ASYNC, _GRAB_MODE_ASYNC, 0, 0, 0)
        if status == GRAB_SUCCESS:
            _x.XUngrabPointer(display, 0)
        _x.XSync(display, 0)
        return status == GRAB_SUCCESS
    finally:
        _x.XCloseDisplay(display)


class AboveWindow:
    """Another program's window kept above the others, covering the display."""

    def __init__(self, title, width, height):
        self.title = title
        self.display = _x.XOpenDisplay(None)
        root = _x.XDefaultRootWindow(self.display)
        self.window = _x.XCreateSimpleWindow(self.display, root, 0, 0, width, height, 0, 0, 0x406080)
        _x.XStoreName(self.display, self.window, title.encode())
        state = _x.XInternAtom(self.display, b"_NET_WM_STATE", 0)
        above = (ctypes.c_ulong * 1)(_x.XInternAtom(self.display, b"_NET_WM_STATE_ABOVE", 0))
        _x.XChangeProperty(self.display, self.window, state, _XA_ATOM, 32, 0, above, 1)
        _x.XMapRaised(self.display, self.window)
        _x.XSync(self.display, 0)

    def close(self):
        _x.XDestroyWindow(self.display, self.window)
        _x.XCloseDisplay(self.display)
