"""The logo: the game's name in cut-crystal capitals under a winged shard."""

from brushes import aura, glint, glow, jewel, plate
from shapes import both_sides, clockwise, inset, points
from tones import BLUE, CYAN, INK, MAGENTA, VIOLET, WHITE

from .parts import drawn, moved, plates, shard

ADVANCE = 100
SLANT = 0.1

# Each letter is one outline on a 92 x 140 grid; bowls are left open, as in a stencil.
LETTERS = {
    "S": "22,0 92,0 80,28 34,28 28,34 28,50 34,56 72,56 92,76 92,118 70,140 -8,140 6,112 58,112 64,106 64,90 58,84 "
         "20,84 0,64 0,22",
    "H": "0,0 28,0 28,56 64,56 64,0 92,0 92,140 64,140 64,84 28,84 28,140 0,140",
    "A": "31,0 61,0 94,140 65,140 60,118 36,118 41,94 55,94 46,52 27,140 -2,140",
    "R": "0,0 70,0 92,22 92,62 74,80 95,140 64,140 38,66 56,62 64,54 64,35 57,28 28,28 28,140 0,140",
    "D": "0,0 64,0 92,28 92,112 64,140 36,140 36,112 53,112 64,101 64,39 53,28 28,28 28,140 0,140",
    "V": "-3,0 27,0 48,92 69,0 99,0 62,146 48,170 34,146",
    "N": "0,0 28,0 64,80 64,0 92,0 92,140 64,140 28,60 28,140 0,140",
    "E": "20,0 98,0 86,28 28,28 28,56 80,56 68,84 28,84 28,112 92,112 80,140 0,140 0,20",
}
KERNING = {"VA": -20}


def _word(sprite, word, tone):
    outlines, left = [], 0
    for before, letter in zip(" " + word, word):
        left += KERNING.get(before + letter, 0)
        outlines.append(clockwise([complex(left + point.real - SLANT * point.imag, point.imag * 1.08)
                                   for point in points(LETTERS[letter])]))
        left += ADVANCE
    with aura(sprite, tone.base, 10, 1):
        for outline in outlines:
            sprite.polygon(outline, INK, stroke=INK, stroke_width=19)
    face = sprite.linear(0, 150j, (0, WHITE), (0.46, tone.at(0.84)), (0.48, tone.at(0.56)), (1, tone.at(0.72)))
    for outline in outlines:
        plate(sprite, outline, tone, 6)
        sprite.polygon(inset(outline, 6), face)


def _emblem(sprite):
    glow(sprite, 10j, 150, CYAN.base)
    vanes = (("50,98 186,68 230,78 150,106 50,116", VIOLET), ("50,70 206,6 290,0 196,56 60,92", BLUE),
             ("40,34 150,-40 330,-84 210,-8 60,64", CYAN))
    for vane, tone in vanes:
        with aura(sprite, tone.base, 8):
            for outline in both_sides(points(vane)):
                jewel(sprite, outline, tone)
    for side in (-1, 1):
        shard(sprite, side * 58 + 36j, 150, MAGENTA, side * 26)
    shard(sprite, 10j, 270, CYAN)
    glint(sprite, -22j, 48)


def logo(sprite):
    with moved(sprite, -100j):
        _emblem(sprite)
    plates(sprite, "160,206 400,206 170,220", BLUE, 2, 0.6)
    with moved(sprite, 68 + 28j):
        _word(sprite, "VANE", MAGENTA)
    with moved(sprite, -430 + 28j):
        _word(sprite, "SHARD", CYAN)
    glint(sprite, 404 + 30j, 26)


def sprites():
    yield "Image/Brand/logo", drawn((960, 480), logo)
