"""The large pictures of the victory, defeat and reward screens."""

from brushes import facet, glint, glow, jewel, neon, plate
from shapes import both_sides, mirrored, placed, points, polar, ring, symmetric
from tones import BLUE, CYAN, GOLD, ICE, INK, ORANGE, PEARL, RED, STEEL, VIOLET, WHITE

from .parts import block, coin, coin_stack, drawn, moved, plates, shard, tube, turned

SIZE = 400


def _glints(sprite, *glints):
    for centre, radius in glints:
        glint(sprite, centre, radius)


def coins_large(sprite):
    glow(sprite, 0, 200, GOLD.base, 0.8)
    for stack in ((30j, 9), (-92 + 62j, 7), (94 + 58j, 6), (-124 + 122j, 3), (126 + 118j, 3), (-30 + 110j, 5)):
        coin_stack(sprite, *stack)
    coin(sprite, 52 + 102j, 62, 12)
    coin(sprite, -68 + 134j, 40, -20)
    _glints(sprite, (54 - 136j, 32), (-146 - 72j, 22), (98 + 58j, 22))


def gift(sprite):
    glow(sprite, 0, 200, VIOLET.base, 0.8)
    block(sprite, -10j, 232, 170, VIOLET, 14, 10, 0.45)
    block(sprite, 0, 56, 160, GOLD, 5)
    sprite.polygon(symmetric("116,4 116,26"), VIOLET.shadow, opacity=0.4)
    plates(sprite, "6,-66 52,-146 98,-142 118,-100 94,-68", GOLD, 13, 0.6)
    for hollow in both_sides(points("32,-78 64,-118 86,-114 90,-88")):
        sprite.polygon(hollow, GOLD.dark)
    block(sprite, -66j, 276, 72, VIOLET, 14, 10)
    block(sprite, -68j, 66, 76, GOLD, 5, level=0.62)
    jewel(sprite, placed(ring(6, 36, start=30), -80j), CYAN)
    _glints(sprite, (-146 - 108j, 26), (152 + 56j, 22), (104 - 56j, 20))


def trophy(sprite):
    glow(sprite, -10j, 190, GOLD.base, 0.7)
    plates(sprite, "88,-132 150,-132 166,-112 156,-46 70,16 70,-14 132,-60 138,-106 88,-106", GOLD, 7)
    tube(sprite, 30j, 40, 76, GOLD)
    turned(sprite, symmetric("104,-142 96,-46 62,16 24,44"), GOLD)
    block(sprite, -164j, 232, 30, GOLD, 9, level=0.65)
    block(sprite, 42j, 72, 20, GOLD, 7, 4)
    plate(sprite, symmetric("40,90 70,118"), GOLD)
    block(sprite, 116j, 196, 56, STEEL, 14, 7)
    neon(sprite, points("-58,144 58,144"), CYAN, 7)
    glow(sprite, -58j, 80, WHITE, 0.7)
    shard(sprite, -54j, 124, CYAN)
    _glints(sprite, (-92 - 150j, 30), (130 + 50j, 22))


def wreck(sprite):
    """The ship, snapped in two."""
    glow(sprite, 0, 200, RED.base, 0.9)
    blast = ring(1, 120, 70, 176, 76, 150, 66, 130, 70, 168, 70, 110, 64, 150, 70, 164, 66)
    sprite.polygon(blast, sprite.radial(0, 170, (0, WHITE), (0.25, GOLD.bright), (0.55, ORANGE.base), (1, RED.base)))
    crack = points("-4,88 -16,56 10,24 -12,-16 10,-56")
    halves = ((mirrored, -32 + 8j, -14, "0,-134 -13,-104 -26,-48 -34,26 -27,68"),
              (list, 34 + 26j, 17, "26,-70 34,26 27,68"))
    for side, centre, angle, flank in halves:
        with moved(sprite, centre, angle):
            plate(sprite, side(points("22,60 54,60 50,102 26,102")), STEEL, 4, 0.6)
            plate(sprite, side(points("26,-24 72,6 120,26 122,72 88,60 26,58")), PEARL, 6, 0.5)
            jewel(sprite, side(points("60,14 106,35 107,54 62,42")), CYAN)
            jewel(sprite, side(points("123,-48 134,10 126,90 112,10")), CYAN)
            plate(sprite, points(flank) + crack, PEARL, 5, 0.55)
            neon(sprite, crack, ORANGE, 5)
    for splinter in ((100 - 112j, 54, CYAN, 42), (40 - 140j, 30, PEARL, 20), (-130 - 94j, 40, RED, -50)):
        shard(sprite, *splinter)


def crescent(sprite):
    """A cut-glass crescent moon of radius 150."""
    outer = [polar(150, -10 - 30 * step) for step in range(9)]
    inner = [outer[0], *(46 - 38j + polar(112, -58 - 24 * step) for step in range(7)), outer[-1]]
    ridge = [(a + b) / 2 for a, b in zip(outer, inner)]
    sprite.polygon(outer + inner[::-1], INK, stroke=INK, stroke_width=6)
    for step in range(8):
        for side, level in ((outer, 0.85 - 0.08 * step), (inner, 0.22 + 0.08 * step)):
            facet(sprite, [side[step], side[step + 1], ridge[step + 1], ridge[step]], ICE, level)
    sprite.line(ridge, WHITE, 1.5, opacity=0.7)


def moon(sprite):
    glow(sprite, 0, 200, BLUE.base, 0.8)
    coin(sprite, 56 - 6j, 56, 10)
    coin(sprite, -2 + 36j, 44, -18)
    crescent(sprite)
    _glints(sprite, (62 - 118j, 32), (138 - 62j, 22), (-150 + 120j, 18))


def sprites():
    for draw in (coins_large, gift, trophy, wreck, moon):
        yield f"Image/Rewards/{draw.__name__}", drawn(SIZE, draw)
