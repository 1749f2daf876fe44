#!/usr/bin/env python3
"""Draws the project's own dialog button pictures as PNGs.

Rounded 200 x 72 plates, one colour each, with a darker rim and a lighter upper half, on a clear
ground. The label a plate stands for is drawn over it by the button's "Label" text, so the
pictures carry no writing. Run it from the repository root; it rewrites the button pictures of
content/resources/InBuild/Common/Dialog/ and content/resources/InBuild/Scenes/Title/Dialog/.
"""
import os
import struct
import zlib

WIDTH = 200
HEIGHT = 72
RIM = 4
RADIUS = 16

COMMON = "content/resources/InBuild/Common/Dialog/ButtonReplaceDialogButton/UITextures"
TITLE = "content/resources/InBuild/Scenes/Title/Dialog/UITextures"

# (folder, name, fill colour)
PLATES = [
    (COMMON, "BtnOk01", (0x3C, 0xB3, 0x71)),
    (COMMON, "BtnYes01", (0xF0, 0x8C, 0x28)),
    (COMMON, "BtnNo01", (0x46, 0x82, 0xC8)),
    (COMMON, "BtnCancel01", (0x8C, 0x8C, 0x8C)),
    (TITLE, "BtnCancel01", (0x8C, 0x8C, 0x8C)),
    (TITLE, "BtnDelete01", (0xC8, 0x3C, 0x3C)),
    (TITLE, "BtnRetry01", (0x3C, 0xB3, 0x71)),
    (TITLE, "BtnContract01", (0x8C, 0x64, 0xB4)),
    (TITLE, "BtnNoAgree01", (0x46, 0x82, 0xC8)),
    (TITLE, "BtnAgree01", (0xF0, 0x8C, 0x28)),
]


def inside(x, y, inset):
    """Whether texel (x, y) lies in the rounded rectangle shrunk by `inset` on every side."""
    left, top = inset, inset
    right, bottom = WIDTH - 1 - inset, HEIGHT - 1 - inset
    radius = max(RADIUS - inset, 0)
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    if x < left or x > right or y < top or y > bottom:
        return False
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def plate_rows(fill):
    rim = tuple(c * 3 // 4 for c in fill)
    light = tuple(min(255, c + (255 - c) // 5) for c in fill)
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])  # filter: none
        for x in range(WIDTH):
            if not inside(x, y, 0):
                row += bytes((0, 0, 0, 0))
            elif not inside(x, y, RIM):
                row += bytes(rim) + b"\xff"
            elif y < HEIGHT // 2:
                row += bytes(light) + b"\xff"
            else:
                row += bytes(fill) + b"\xff"
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(raw):
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    for folder, name, fill in PLATES:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(plate_rows(fill)))


if __name__ == "__main__":
    main()
