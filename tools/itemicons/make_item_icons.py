#!/usr/bin/env python3
"""Draws the project's own small item icons and small card plates as PNGs.

The local server hands out items (login bonuses, presents, rewards, exchanges) whose small
icons the present box, the reward lists and the exchange show; each gets a plain 100 x 100
shape of its own colour on a clear ground: a disc for coins, a diamond for gems, a heart for
hearts, a ticket for tickets, a star for experience and a note for a voice. Cards the server
hands out get their small picture as a plain plate. Run it from the repository root; it writes
only the files listed here, so the icons drawn by hand beside them stay as they are.
"""
import math
import os
import struct
import zlib

SIZE = 100
ITEM = "content/assetbundle/Ids/Item"
CHARA = "content/assetbundle/Ids/CharaCard"
SCENE = "content/assetbundle/Ids/SceneCard"

GOLD = (0xF8, 0xC8, 0x30)
VIOLET = (0x9C, 0x5C, 0xE0)
PINK = (0xF0, 0x50, 0x78)
GREEN = (0x4C, 0xB8, 0x5C)
BLUE = (0x48, 0x8C, 0xE0)
ORANGE = (0xF0, 0x90, 0x30)

# (file, shape, colour)
ICONS = [
    (f"{ITEM}/coin_S.png", "disc", GOLD),
    (f"{ITEM}/coin_paid_S.png", "disc", (0xE0, 0xA8, 0x20)),
    (f"{ITEM}/gem_S.png", "diamond", VIOLET),
    (f"{ITEM}/fubo_gem_S.png", "diamond", VIOLET),
    (f"{ITEM}/gem_free_S.png", "diamond", (0xB8, 0x88, 0xF0)),
    (f"{ITEM}/heart_S.png", "heart", PINK),
    (f"{ITEM}/gacha_ticket_02_S.png", "ticket", BLUE),
    (f"{ITEM}/chara_exp_s_S.png", "star", GREEN),
    (f"{ITEM}/chara_exp_l_S.png", "star", (0x2C, 0x90, 0x3C)),
    (f"{ITEM}/rank_exp_all_S.png", "star", BLUE),
    (f"{ITEM}/rank_exp_chara_001_S.png", "star", BLUE),
    (f"{ITEM}/rank_exp_chara_002_S.png", "star", BLUE),
    (f"{ITEM}/chara_card_voice_S.png", "note", VIOLET),
] + [(f"{ITEM}/scene_rank_exp_r{r}_S.png", "star", ORANGE) for r in range(1, 6)] + [
    (f"{CHARA}/chara_card_002_01/cha_cardS_chara_card_002_01.png", "plate", (0x6C, 0xB4, 0xE8)),
    (f"{CHARA}/chara_card_003_01/cha_cardS_chara_card_003_01.png", "plate", (0x8C, 0xD0, 0x78)),
    (f"{SCENE}/scene002/scn_cardS_scene002.png", "plate", (0x70, 0x9C, 0xD8)),
]


def star(x, y):
    angle = math.atan2(y, x) - math.pi / 2
    spoke = (math.cos(5 * angle) + 1) / 2  # 1 on a point, 0 between two
    return math.hypot(x, y) <= 0.45 + 0.5 * spoke**3


SHAPES = {
    "disc": lambda x, y: x * x + y * y <= 0.85,
    "diamond": lambda x, y: abs(x) / 0.8 + abs(y) <= 0.95,
    "heart": lambda x, y: (x * x + (y - abs(x) ** (2 / 3) * 0.7) ** 2) <= 0.6,
    "ticket": lambda x, y: abs(x) <= 0.9 and abs(y) <= 0.55 and (x - 0.9) ** 2 + y * y > 0.04,
    "star": star,
    "note": lambda x, y: ((x + 0.25) ** 2 + (y + 0.45) ** 2 <= 0.09)
    or (0.0 <= x <= 0.12 and -0.45 <= y <= 0.75),
    "plate": lambda x, y: True,
}


def rows(shape, colour):
    inside = SHAPES[shape]
    out = bytearray()
    for py in range(SIZE):
        out.append(0)  # filter: none
        for px in range(SIZE):
            # Centred, y up, -1..1 across the picture.
            x = (px + 0.5) / SIZE * 2 - 1
            y = 1 - (py + 0.5) / SIZE * 2
            out += bytes(colour) + b"\xff" if inside(x, y) else bytes(4)
    return bytes(out)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, shape, colour):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(rows(shape, colour), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(png)


for path, shape, colour in ICONS:
    write_png(path, shape, colour)
