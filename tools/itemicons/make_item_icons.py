#!/usr/bin/env python3
"""Draws the project's own item icons and card plates as PNGs.

The local server hands out items (login bonuses, presents, rewards, exchanges) whose small
icons the present box, the reward lists and the exchange show; each gets a plain 100 x 100
shape of its own colour on a clear ground: a disc for coins, a diamond for gems, a heart for
hearts, a ticket for tickets, a star for experience and a note for a voice. Cards the server
hands out or puts in a deck get the pictures the game asks for as plain plates of the card's
size, the puzzle setup's items get an icon and a name plate each, and the gacha detail page's
banners are plain plates of the page's width. The cards that
came later (LETTERED) wear their initial on their own colour, so that a screenshot tells them
apart. Run it from
the repository root; it writes only the files listed here, so the pictures drawn by hand
beside them stay as they are.
"""
import math
import os
import struct
import zlib

SIZE = 100
CARD_M = (360, 230)
CARD_L = (360, 480)
CARD_GAME = (128, 128)
CARD_NAME = (300, 60)
SCENE_CARD_M = (88, 88)
FRAMES = "content/assetbundle/Ids/Loader/CharaCardFrames"
SCENE_FRAMES = "content/assetbundle/Ids/Loader/SceneCardFrames"
ITEM = "content/assetbundle/Ids/Item"
CHARA = "content/assetbundle/Ids/CharaCard"
IN_BUILD_CHARA = "content/resources/InBuild/Ids/CharaCard"
SCENE = "content/assetbundle/Ids/SceneCard"
CHARACTER = "content/assetbundle/Ids/Character"
RANKING_HIGHSCORE = (360, 360)
PUZZLE_ITEM = "content/assetbundle/Scenes/Common/PuzzleSetup/PuzzleItem"
PUZZLE_ITEM_NAME = (180, 40)
CHARA_FRAME = (140, 180)
SETUP_SCENE_FRAME = (110, 150)
DETAIL_BANNER = "content/assetbundle/Scenes/Gacha/UITexturesGachaDetailBanner"
DETAIL_BANNER_SIZE = (540, 180)
PORTRAIT_MEDIUM = "content/assetbundle/Scenes/DeckEdit/UITexturesCharaCardPortraitMedium"

GOLD = (0xF8, 0xC8, 0x30)
# The starter card's colour, its blocks' on the board.
STARTER_COLOUR = (0xF2, 0x8C, 0x28)
VIOLET = (0x9C, 0x5C, 0xE0)
PINK = (0xF0, 0x50, 0x78)
GREEN = (0x4C, 0xB8, 0x5C)
BLUE = (0x48, 0x8C, 0xE0)
ORANGE = (0xF0, 0x90, 0x30)
# The card frames' colours of the chara cards' grades and of the scene cards' rarities.
GRADE_COLOURS = [
    ("rank_low", (0xB0, 0x78, 0x40)),
    ("rank_middle", (0xB8, 0xC0, 0xC8)),
    ("rank_high", (0xF0, 0xC8, 0x40)),
]
RARITY_COLOURS = [
    (1, (0xA0, 0x96, 0x8C)),
    (2, (0x5A, 0xAA, 0x6E)),
    (3, (0x50, 0x82, 0xD2)),
    (4, (0xAA, 0x5A, 0xC8)),
    (5, (0xE6, 0xB4, 0x28)),
]

# Cards whose plates carry their initial, in white (the name plate's in the card's colour):
# (card, letter, colour) for chara cards, (card, digit, colour) for scene cards.
LETTERED_CHARA = [
    ("chara_card_004_01", "N", (0x2A, 0x9A, 0x6A)),
    ("chara_card_005_01", "P", (0x6A, 0x4A, 0xD8)),
]
LETTERED_SCENE = [
    ("scene001", "1", (0xE0, 0x70, 0x50)),
    ("scene002", "2", (0x50, 0x90, 0xD0)),
    ("scene003", "3", (0xD0, 0xB0, 0x40)),
    ("scene004", "4", (0x70, 0xB0, 0x70)),
    ("scene005", "5", (0xB0, 0x60, 0xC0)),
    ("scene006", "6", (0x40, 0xA0, 0xA0)),
]
# (file, shape, colour[, (width, height)])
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
    # The tutorial deck's card, which the room's play and its matching show.
    (f"{CHARA}/chara001/cha_cardM_chara001.png", "plate", (0xD8, 0x3A, 0x3A), CARD_M),
    (f"{CHARA}/chara001/cha_cardL_chara001.png", "plate", (0xD8, 0x3A, 0x3A), CARD_L),
    (f"{CHARA}/chara001/cha_game_chara001.png", "plate", (0xD8, 0x3A, 0x3A), CARD_GAME),
] + [
    # The small, medium and large pictures of the starter and the supports, in the colour of
    # their blocks and play pictures, so that every view shows one card in one colour.
    (f"{CHARA}/{card}/cha_card{kind}_{card}.png", "plate", colour, size)
    for card, colour in [
        ("chara_card_001_01", STARTER_COLOUR),
        ("chara_card_002_01", (0x3A, 0xB0, 0xC8)),
        ("chara_card_003_01", (0xC8, 0x3A, 0x8A)),
    ]
    for kind, size in [("S", (SIZE, SIZE)), ("M", CARD_M), ("L", CARD_L)]
] + [
    # The starter's large and medium pictures in the build, which the card views show before
    # the first download: the same as the downloaded ones, so the card keeps its look after it.
    (f"{IN_BUILD_CHARA}/chara_card_001_01/cha_card{kind}_chara_card_001_01.png", "plate",
     STARTER_COLOUR, size)
    for kind, size in [("M", CARD_M), ("L", CARD_L)]
] + [
    # The scene cards' medium pictures, in their large picture's colour.
    (f"{SCENE}/{card}/scn_cardM_{card}.png", "plate", colour, SCENE_CARD_M)
    for card, _, colour in LETTERED_SCENE
] + [
    # The name plates the card details lay over the large picture; the name itself is the
    # details' own text.
    (f"{CHARA}/{card}/txt_charaCardName_{card}.png", "plate", (0x30, 0x28, 0x24), CARD_NAME)
    for card in ["chara_card_001_01", "chara_card_002_01", "chara_card_003_01"]
] + [
    # The large picture's frame of each grade: a rim around a clear middle.
    (f"{FRAMES}/cha_cardframe_{grade}.png", "rim", colour, CARD_L)
    for grade, colour in GRADE_COLOURS
] + [
    # The small icon's scene-card frames of the rarities above the first (whose frame is drawn
    # by hand), in the deck edit's frame colours: a 7-pixel rim around a clear middle.
    (f"{SCENE_FRAMES}/CommonIconSscn_cardframe_rare_{rarity:02}.png", "wide_rim", colour)
    for rarity, colour in RARITY_COLOURS[1:]
] + [
    # The puzzle setup's, the result's and another player's profile's frames of the chara
    # cards' grades, and the setup's of the scene cards' rarities.
    (f"{FRAMES}/{kind}_cha_cardframe_{grade}.png", "rim", colour, CHARA_FRAME)
    for kind in ["PuzzleSetUp", "PuzzleResult", "ProfileOther"]
    for grade, colour in GRADE_COLOURS
] + [
    (f"{SCENE_FRAMES}/PuzzleSetUp_scn_cardframe_rare_{rarity:02}.png", "wide_rim", colour,
     SETUP_SCENE_FRAME)
    for rarity, colour in RARITY_COLOURS
] + [
    # The play's frames of the scene cards, on the card and on its cut-in.
    (f"{SCENE_FRAMES}/{kind}_scn_cardframe_rare_{rarity:02}.png", "rim", colour, CARD_M)
    for kind in ["Game", "tex"]
    for rarity, colour in RARITY_COLOURS
] + [
    # The puzzle items the setup offers: an icon of its own shape and a name plate of its
    # colour (the row tints the plate to tell whether the item is picked).
    entry
    for item, shape, colour in [
        ("score", "star", GOLD),
        ("combo", "diamond", GREEN),
        ("time", "disc", BLUE),
        ("chest", "ticket", ORANGE),
        ("intimacy", "heart", PINK),
    ]
    for entry in [
        (f"{PUZZLE_ITEM}/IcoItem_puzzle_item_{item}.png", shape, colour),
        (f"{PUZZLE_ITEM}/IcoItemName_puzzle_item_{item}.png", "plate", colour, PUZZLE_ITEM_NAME),
    ]
] + [
    # The score item as the shop and the rewards show it.
    (f"{ITEM}/puzzle_item_score_S.png", "star", GOLD),
    # The ground of the ranking's new best in the play's result.
    (f"{CHARACTER}/ranking_bg_902/ranking_highscore_ranking_bg_902.png", "plate", VIOLET,
     RANKING_HIGHSCORE),
] + [
    # The banners the local server's lineup puts at the top of each gacha's detail page.
    (f"{DETAIL_BANNER}/{name}.png", "plate", colour, DETAIL_BANNER_SIZE)
    for name, colour in [("gacha_chara", (0xE8, 0x6A, 0x3A)), ("gacha_scene", (0x3A, 0x7C, 0xD8))]
]

WHITE = (0xFF, 0xFF, 0xFF)
NAME_PLATE = (0x30, 0x28, 0x24)
# (file, letter, ground, ink, (width, height))
LETTERED = [
    entry
    for card, letter, colour in LETTERED_CHARA
    for entry in [
        (f"{CHARA}/{card}/cha_cardS_{card}.png", letter, colour, WHITE, (SIZE, SIZE)),
        (f"{CHARA}/{card}/cha_cardM_{card}.png", letter, colour, WHITE, CARD_M),
        (f"{CHARA}/{card}/cha_cardL_{card}.png", letter, colour, WHITE, CARD_L),
        (f"{CHARA}/{card}/cha_game_{card}.png", letter, colour, WHITE, CARD_GAME),
        (f"{CHARA}/{card}/txt_charaCardName_{card}.png", letter, NAME_PLATE, colour, CARD_NAME),
    ]
] + [
    (f"{SCENE}/{card}/scn_cardS_{card}.png", digit, colour, WHITE, (SIZE, SIZE))
    for card, digit, colour in LETTERED_SCENE
]

# Marks that wear a round badge of their own behind the shape, so that they read on any card:
# (file, shape, ink, badge, (width, height)).
BADGED = [
    # The level at its limit on a chara card's thumbnail in deck edit's grid.
    (f"{PORTRAIT_MEDIUM}/IcoListLevelLock01.png", "padlock", (0x3A, 0x40, 0x4C), WHITE, (72, 72)),
]

# 5 x 7 glyphs of the initials above, top row first.
GLYPHS = {
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
}


def padlock(x, y):
    body = abs(x) <= 0.6 and -0.75 <= y <= 0.1
    shackle = y > 0.1 and 0.22**2 <= x * x + (y - 0.1) ** 2 <= 0.42**2
    keyhole = x * x + (y + 0.25) ** 2 <= 0.13**2 or (abs(x) <= 0.06 and -0.6 <= y <= -0.25)
    return (body and not keyhole) or shackle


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
    "padlock": padlock,
    "plate": lambda x, y: True,
    "rim": lambda x, y: abs(x) > 0.94 or abs(y) > 0.955,
    "wide_rim": lambda x, y: abs(x) > 0.86 or abs(y) > 0.86,
}


def painted_rows(paint, width, height):
    """Rows of RGBA texels, each `paint(x, y)` (None for clear) at its centre, with the picture
    centred, y up, -1..1 across it."""
    out = bytearray()
    for py in range(height):
        out.append(0)  # filter: none
        for px in range(width):
            colour = paint((px + 0.5) / width * 2 - 1, 1 - (py + 0.5) / height * 2)
            out += bytes(colour) + b"\xff" if colour else bytes(4)
    return bytes(out)


def rows(shape, colour, width, height):
    inside = SHAPES[shape]
    return painted_rows(lambda x, y: colour if inside(x, y) else None, width, height)


def badged_rows(shape, ink, badge, width, height):
    inside = SHAPES[shape]
    return painted_rows(
        lambda x, y: ink if inside(x, y) else badge if x * x + y * y <= 0.96 else None,
        width,
        height,
    )


def lettered_rows(letter, ground, ink, width, height):
    glyph = GLYPHS[letter]
    cell = max(1, min(width // 8, height // 11))  # the glyph spans about 60 % of the height
    left = (width - 5 * cell) // 2
    top = (height - 7 * cell) // 2
    out = bytearray()
    for py in range(height):
        out.append(0)  # filter: none
        gy = (py - top) // cell if py >= top else -1
        for px in range(width):
            gx = (px - left) // cell if px >= left else -1
            inked = 0 <= gy < 7 and 0 <= gx < 5 and glyph[gy][gx] == "#"
            out += bytes(ink if inked else ground) + b"\xff"
    return bytes(out)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, shape, colour, size=(SIZE, SIZE)):
    write_rows(path, size, rows(shape, colour, *size))


def write_rows(path, size, pixel_rows):
    width, height = size
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(pixel_rows, 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(png)


for path, shape, colour, *size in ICONS:
    write_png(path, shape, colour, *size)
for path, letter, ground, ink, size in LETTERED:
    write_rows(path, size, lettered_rows(letter, ground, ink, *size))
for path, shape, ink, badge, size in BADGED:
    write_rows(path, size, badged_rows(shape, ink, badge, *size))
