#!/usr/bin/env python3
"""set_edid.py WIDTH_MM HEIGHT_MM [--basic WIDTH_CM HEIGHT_CM] [--extensions N]: gives every connected RandR
output of the X display an EDID of a 1920 x 1080 monitor of that physical size, as a real monitor's would read:
the basic size rounded to centimetres unless given, and N CTA-861 extension blocks after the base block, as 4K
monitors and televisions send them."""
import argparse
import ctypes
import sys

PROP_MODE_REPLACE = 0
XA_INTEGER = 19


def edid(width_mm, height_mm, basic_cm):
    block = bytearray(128)
    block[0:8] = b"\x00\xff\xff\xff\xff\xff\xff\x00"
    block[8:10] = b"\x3d\xcb"  # a maker's code
    block[18:20] = b"\x01\x03"  # EDID 1.3
    block[20] = 0x80  # digital input
    block[21], block[22] = basic_cm
    # The preferred timing: 1920 x 1080 at 60 Hz, 148.5 MHz, and the image size in millimetres.
    timing = bytes([0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00])
    block[54:66] = timing
    block[66] = width_mm & 0xFF
    block[67] = height_mm & 0xFF
    block[68] = ((width_mm >> 4) & 0xF0) | ((height_mm >> 8) & 0x0F)
    block[71] = 0x1E
    return block


def sealed(block):
    block[127] = (256 - sum(block[:127]) % 256) % 256
    return bytes(block)


# A CTA-861 block with one video data block: VIC 16, 1080p60, and no detailed timing.
def cta_block():
    block = bytearray(128)
    block[0:7] = bytes([0x02, 0x03, 0x06, 0x70, 0x41, 0x10, 0x00])
    return sealed(block)


class ScreenResources(ctypes.Structure):
    _fields_ = [("timestamp", ctypes.c_ulong), ("configTimestamp", ctypes.c_ulong), ("ncrtc", ctypes.c_int),
                ("crtcs", ctypes.POINTER(ctypes.c_ulong)), ("noutput", ctypes.c_int),
                ("outputs", ctypes.POINTER(ctypes.c_ulong)), ("nmode", ctypes.c_int), ("modes", ctypes.c_void_p)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("width_mm", type=int)
    parser.add_argument("height_mm", type=int)
    parser.add_argument("--basic", type=int, nargs=2, metavar=("WIDTH_CM", "HEIGHT_CM"))
    parser.add_argument("--extensions", type=int, default=0)
    args = parser.parse_args()
    base = edid(args.width_mm, args.height_mm,
                args.basic or (round(args.width_mm / 10), round(args.height_mm / 10)))
    base[126] = args.extensions
    data = sealed(base) + cta_block() * args.extensions
    x11 = ctypes.CDLL("libX11.so.6")
    xrandr = ctypes.CDLL("libXrandr.so.2")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xrandr.XRRGetScreenResourcesCurrent.restype = ctypes.POINTER(ScreenResources)
    xrandr.XRRGetScreenResourcesCurrent.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xrandr.XRRChangeOutputProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                               ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    resources = xrandr.XRRGetScreenResourcesCurrent(display, x11.XDefaultRootWindow(display)).contents
    atom = x11.XInternAtom(display, b"EDID", 0)
    for i in range(resources.noutput):
        xrandr.XRRChangeOutputProperty(display, resources.outputs[i], atom, XA_INTEGER, 8, PROP_MODE_REPLACE, data,
                                       len(data))
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)
    print(f"EDID of {len(data)} bytes, {args.width_mm} x {args.height_mm} mm, on {resources.noutput} output(s)")


main()
