"""The logo: the game's name in cut-crystal capitals under a winged shard."""

from .parts import *

MAGENTA = "#f455e6"
ADVANCE = 99

# Each letter is one outline on a 92 x 140 grid; bowls are left open, as in a stencil.
LETTERS = {
    "S": "22,0 92,0 80,28 34,28 28,34 28,50 34,56 72,56 92,76 92,118 70,140 -8,140 6,112 58,112 64,106 64,90 58,84 "
         "20,84 0,64 0,22",
    "H": "0,0 28,0 28,56 64,56 64,0 92,0 92,140 64,140 64,84 28,84 28,140 0,140",
    "A": "31,0 61,0 97,140 67,140 62,118 34,118 40,93 56,93 46,50 25,140 -5,140",
    "R": "0,0 70,0 92,22 92,62 74,80 95,140 64,140 38,66 56,62 64,54 64,35 57,28 28,28 28,140 0,140",
    "D": "0,0 64,0 92,28 92,112 64,140 36,140 36,112 53,112 64,101 64,39 53,28 28,28 28,140 0,140",
    "V": "-3,0 27,0 48,92 69,0 99,0 62,150 48,176 34,150",
    "N": "0,0 28,0 64,80 64,0 92,0 92,140 64,140 28,60 28,140 0,140",
    "E": "20,0 98,0 86,28 28,28 28,56 80,56 68,84 28,84 28,112 92,112 80,140 0,140 0,20",
}
WORD = "SHARDVANE"
KERNING = {"V": -3, "A": -2}


def _lettering():
    outlines, x = [], 0
    for before, letter in zip(" " + WORD, WORD):
        x += -22 if before + letter == "VA" else KERNING.get(letter, 0)
        outlines.append([(x + px - 0.1 * py, py * 1.08) for px, py in points(LETTERS[letter])])
        x += ADVANCE
    colours = [CYAN] * len("SHARD") + [MAGENTA] * len("VANE")
    pairs = list(zip(outlines, colours))

    def face(colour):
        return linear((0, WHITE), (0.46, shade(colour, 0.6)), (0.48, colour), (1, mix(colour, BLUE, 0.4)))

    return [blur(14, *(polygon(o, stroke=colour, stroke_width=26) for o, colour in pairs), opacity=0.6),
            placed(0, 7, *(polygon(o, INK, stroke=INK, stroke_width=20) for o in outlines)),
            *(polygon(o, INK, stroke=INK, stroke_width=18) for o in outlines),
            *(plate(o, colour, 6, face(colour), edge=0) for o, colour in pairs)]


def _emblem():
    vanes = (("40,34 150,-40 330,-84 210,-8 60,64", CYAN), ("50,70 206,6 290,0 196,56 60,92", BLUE),
             ("50,98 186,68 230,78 150,106 50,116", VIOLET))
    return [aura(0, 10, 150, CYAN, 0.7), *(plates(points(vane), colour, 7) for vane, colour in reversed(vanes)),
            shard(-58, 36, 150, MAGENTA, -26), shard(58, 36, 150, MAGENTA, 26), shard(0, 10, 270, CYAN),
            sparkle(-22, -26, 44, CYAN)]


def sprites():
    underline = plates(points("150,0 400,0 160,14"), BLUE, 3)
    yield "Image/Brand/logo", document(960, 480, placed(480, 140, *_emblem()), placed(480, 446, underline),
                                       placed(56, 268, *_lettering()), sparkle(880, 270, 26, MAGENTA))
