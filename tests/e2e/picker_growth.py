"""Follows the colour picker's growth on the screen of an Xvfb started with
-fbdir, whose file holds the screen as an XWD image that the server keeps
current: read hundreds of times a second, it shows each size the picker
takes, which a screenshot (a tenth of a second each) cannot.

    picker_growth.py SCREEN_FILE X Y SECONDS [SCALE]

waits up to SECONDS for the picker's frame with its top-left corner within
2 pixels of X Y and prints "left top width height" each time its size
changes, until it shows 150 x 300. On a screen scaled by SCALE (1 unless
given) the pixels are the screen's own: the pointer, the slack and the
full size are SCALE times as large. The size is read off the frame's light
blue outline: the top edge's run to the right gives the width, the left
edge's run downwards the height, each begun clear of the mouse pointer,
which the file shows (a screenshot does not) at the frame's corner.
"""

import mmap
import struct
import sys
import time

FRAME = (132, 197, 255)
FULL = (150, 300)
CLEAR_RIGHT = 20  # the pointer covers less than this right of its tip
CLEAR_DOWN = 30   # and less than this below it
SLACK = 2


class Screen:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.data[:100])
        header_size, self.width, self.height = header[0], header[4], header[5]
        bits_per_pixel, self.line, colours = header[11], header[12], header[19]
        if bits_per_pixel != 32 or header[7] != 0:  # 32-bit pixels, least significant byte first
            sys.exit("unexpected screen format %r" % (header,))
        self.start = header_size + 12 * colours

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        at = self.start + y * self.line + 4 * x
        blue, green, red = self.data[at], self.data[at + 1], self.data[at + 2]
        return red, green, blue

    def is_frame(self, x, y):
        return self.rgb(x, y) == FRAME

    def picker_near(self, x, y, scale):
        """(left, top, width, height) of the picker near x y, or None."""
        slack, clear_right, clear_down = (round(length * scale) for length in (SLACK, CLEAR_RIGHT, CLEAR_DOWN))
        # The outermost light blue line: the lit entry's outline, 2 pixels
        # inside, has the same colour.
        tops = [t for t in range(y - slack, y + slack + 1) if self.is_frame(x + clear_right, t)]
        if not tops:
            return None
        top = tops[0]
        lefts = [l for l in range(x - slack, x + slack + 1) if self.is_frame(l, top + clear_down)]
        if not lefts:
            return None
        left = lefts[0]
        right = x + clear_right
        while self.is_frame(right + 1, top):
            right += 1
        bottom = top + clear_down
        while self.is_frame(left, bottom + 1):
            bottom += 1
        return left, top, right - left + 1, bottom - top + 1


def main():
    screen = Screen(sys.argv[1])
    x, y, seconds = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    scale = float(sys.argv[5]) if len(sys.argv) > 5 else 1.0
    full = tuple(round(side * scale) for side in FULL)
    print("watching", flush=True)
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        seen = screen.picker_near(x, y, scale)
        if not seen or seen == last:
            time.sleep(0.002)
            continue
        # A reading taken while the compositor was drawing into the file can
        # mix two sizes or show a part drawn: only a reading that holds 10 ms
        # later counts (a growth step shows for 20 ms at the least).
        time.sleep(0.01)
        if screen.picker_near(x, y, scale) == seen:
            print("%d %d %d %d" % seen, flush=True)
            last = seen
            if seen[2:] == full:
                return
    sys.exit("no picker of %d x %d near %d,%d within %g s" % (*full, x, y, seconds))


main()
