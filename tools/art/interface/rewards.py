"""The large pictures of the victory, defeat and reward screens."""

from brushes import facet, glint, glow, jewel, neon, plate
from shapes import both_sides, inset, mirrored, placed, points, polar, ring, symmetric
from tones import BLUE, CYAN, GOLD, ICE, INK, LILAC, ORANGE, PEARL, RED, STEEL, VIOLET, WHITE

from .parts import block, coin, coin_stack, drawn, each_side, moved, plates, shard, tube, turned

SIZE = 400


def _glints(sprite, *glints):
    for centre, radius in glints:
        glint(sprite, centre, radius)


def coins_small(sprite):
    glow(sprite, 10j, 190, GOLD.base, 0.6)
    coin_stack(sprite, -20 + 50j, 7, 64)
    coin_stack(sprite, -82 + 104j, 3, 64)
    coin(sprite, 66 + 58j, 76, 12)
    _glints(sprite, (112 - 4j, 28), (-104 - 62j, 20))


def coins_large(sprite):
    glow(sprite, 0, 200, GOLD.base, 0.8)
    for stack in ((30j, 9), (-92 + 62j, 7), (94 + 58j, 6), (-124 + 122j, 3), (126 + 118j, 3), (-30 + 110j, 5)):
        coin_stack(sprite, *stack)
    coin(sprite, 52 + 102j, 62, 12)
    coin(sprite, -68 + 134j, 40, -20)
    _glints(sprite, (54 - 136j, 32), (-146 - 72j, 22), (98 + 58j, 22))


def chest(sprite):
    glow(sprite, 0, 200, GOLD.base, 0.6)
    lid = symmetric("116,-156 150,-122 134,14")
    plate(sprite, lid, GOLD, 8, 0.6)
    plate(sprite, inset(lid, 18), VIOLET, 6, 0.14)
    glow(sprite, -40j, 140, GOLD.bright)
    shard(sprite, -84 - 52j, 110, CYAN, -22)
    shard(sprite, 88 - 52j, 96, RED, 24)
    for centre in points("-48,-40 40,-46 -4,-34 -100,-2 100,-4 -56,4 58,0 2,8"):
        coin(sprite, centre, 35, centre.real)
    plate(sprite, symmetric("146,20 134,156"), VIOLET, 10, 0.3)
    for y in (88j, 120j):
        sprite.line([y - 126, y + 126], VIOLET.shadow, 3)
    plates(sprite, "100,30 150,30 140,164 88,164 88,144 100,132", GOLD, 8, 0.58)
    block(sprite, 12j, 320, 38, GOLD, 10, 7, 0.6)
    plate(sprite, symmetric("28,22 44,40 44,92 0,128"), GOLD, 9, 0.62)
    shard(sprite, 72j, 72, CYAN)
    _glints(sprite, (10 - 98j, 34), (-150 + 10j, 22))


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


def boss_skull(sprite):
    glow(sprite, 0, 200, RED.base, 0.9)
    for horn in both_sides(points("66,-80 122,-112 134,-180 170,-100 146,-42 96,-14")):
        jewel(sprite, horn, RED, (horn[2] + horn[3]).real / 2 - 84j)
    plate(sprite, symmetric("74,70 66,142 30,172"), LILAC, 9, 0.4)
    sprite.polygon(symmetric("54,84 46,134 20,146"), RED.shadow)
    for x, length in ((-39, 56), (-13, 40), (13, 40), (39, 56)):
        plate(sprite, placed([-12, 12, length * 1j], x + 90j), LILAC, 3, 0.75)
    plate(sprite, symmetric("56,-122 108,-72 116,10 102,58 66,72 58,102"), LILAC, 15, 0.62)
    eye = points("18,10 84,-30 80,22 46,38")
    for _ in each_side(sprite):
        sprite.polygon(eye, RED.shadow, stroke=INK, stroke_width=7)
        glow(sprite, 54 + 12j, 52, RED.base)
        sprite.polygon(placed(eye, 26 + 4j, scale=0.55), RED.light, stroke=RED.base, stroke_width=5)
    sprite.polygon(symmetric("0,40 16,72 0,66"), INK)
    sprite.line(points("-58,-106 -46,-80 -62,-64 -54,-48"), LILAC.dark, 4)
    shard(sprite, -66j, 100, RED)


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
    for draw in (coins_small, coins_large, chest, gift, trophy, wreck, boss_skull, moon):
        yield f"Image/Rewards/{draw.__name__}", drawn(SIZE, draw)
