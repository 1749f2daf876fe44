#!/usr/bin/env python3
"""Draws the project's own digit, separator and minus pictures as PNGs.

Seven-segment glyphs, white with a dark rim on a clear ground, 32 x 44 texels (the one 16 x 44,
the separator 12 x 44, the minus 24 x 44), so that a row of them reads on any background. Run it from the
repository root; it rewrites content/resources/InBuild/Common/UIComponents/DigitSprites/.
"""
import os
import struct
import sys
import zlib

HEIGHT = 44
DIGIT_WIDTH = 32
THICK = 6
RIM = 2
ONE_WIDTH = 16
# How far the one's bar moves left from a digit's right-hand bar, to the middle of its width.
ONE_SHIFT = (DIGIT_WIDTH - RIM - THICK) - (ONE_WIDTH - THICK) // 2
FILL = (255, 255, 255, 255)
EDGE = (40, 40, 48, 255)

# Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left),
# f (upper left), g (middle) lit per digit.
LIT = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def segments(width):
    """The rectangles (x0, y0, x1, y1), top-down, of each segment inside the rim."""
    left, right = RIM, width - RIM
    top, bottom = RIM, HEIGHT - RIM
    mid = HEIGHT // 2
    half = THICK // 2
    return {
        "a": (left + THICK // 2, top, right - THICK // 2, top + THICK),
        "d": (left + THICK // 2, bottom - THICK, right - THICK // 2, bottom),
        "g": (left + THICK // 2, mid - half, right - THICK // 2, mid + half),
        "f": (left, top + THICK // 2, left + THICK, mid),
        "b": (right - THICK, top + THICK // 2, right, mid),
        "e": (left, mid, left + THICK, bottom - THICK // 2),
        "c": (right - THICK, mid, right, bottom - THICK // 2),
    }


def draw(width, rects):
    """A clear canvas with the rectangles filled and a rim of RIM texels around them."""
    pixels = [[(0, 0, 0, 0)] * width for _ in range(HEIGHT)]
    for grow, colour in ((RIM, EDGE), (0, FILL)):
        for x0, y0, x1, y1 in rects:
            for y in range(max(0, y0 - grow), min(HEIGHT, y1 + grow)):
                for x in range(max(0, x0 - grow), min(width, x1 + grow)):
                    pixels[y][x] = colour
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    width, height = len(pixels[0]), len(pixels)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = os.path.join("content", "resources", "InBuild", "Common", "UIComponents",
                       "DigitSprites")
    if not os.path.isdir(os.path.dirname(out)):
        sys.exit("run from the repository root")
    os.makedirs(out, exist_ok=True)
    seg = segments(DIGIT_WIDTH)
    pictures = {f"Number{d}": draw(DIGIT_WIDTH, [seg[s] for s in LIT[d]]) for d in range(10)}
    # A one of its own width, its bar centred: in a digit's width it would stand at the right
    # with a gap to its left, as wide as a blank after a separator.
    pictures["Number1"] = draw(ONE_WIDTH, [(x0 - ONE_SHIFT, y0, x1 - ONE_SHIFT, y1)
                                           for x0, y0, x1, y1 in (seg["b"], seg["c"])])
    # A comma: a square dot on the baseline with a short tail to the lower left.
    pictures["Comma"] = draw(12, [(4, HEIGHT - 12, 10, HEIGHT - 6), (2, HEIGHT - 6, 6, HEIGHT - 2)])
    minus = segments(24)["g"]
    pictures["Minus"] = draw(24, [(RIM, minus[1], 24 - RIM, minus[3])])
    for name, pixels in pictures.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(pixels))


if __name__ == "__main__":
    main()
