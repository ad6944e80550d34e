"""The large pictures of the victory, defeat and reward screens, drawn about the origin."""

from .parts import *

SIZE = 400


def coins_small():
    return [aura(0, 10, 190, GOLD, 0.45), coin_stack(-20, 50, 7, 64), coin_stack(-82, 104, 3, 64),
            coin(66, 58, 76, 12), sparkle(112, -4, 28, GOLD), sparkle(-104, -62, 20, GOLD)]


def coins_large():
    stacks = ((0, 30, 9), (-92, 62, 7), (94, 58, 6), (-124, 122, 3), (126, 118, 3), (-30, 110, 5))
    return [aura(0, 0, 200, GOLD, 0.55), *(coin_stack(*stack) for stack in stacks), coin(52, 102, 62, 12),
            coin(-68, 134, 40, -20), sparkle(54, -136, 32, GOLD), sparkle(-146, -72, 22, GOLD),
            sparkle(98, 58, 22, GOLD)]


def chest():
    hull = "#4a35b8"
    heap = ((-48, -40), (40, -46), (-4, -34), (-100, -2), (100, -4), (-56, 4), (58, 0), (2, 8))
    return [aura(0, 0, 200, GOLD, 0.5), plate(symmetric("116,-156 150,-122 134,0"), GOLD, 14, sheen("#2a1c72")),
            aura(0, -40, 140, GOLD, 1), shard(-84, -52, 110, CYAN, -22), shard(88, -52, 96, RED, 24),
            *(coin(x, y, 35, x) for x, y in heap), plate(symmetric("146,20 134,156"), hull, 10),
            path("M-130,88 H130 M-126,120 H126", stroke=INK, stroke_width=3, opacity=0.5),
            plates(points("100,30 150,30 140,164 88,164 88,144 100,132"), GOLD, 8), block(0, 12, 320, 38, GOLD, 10, 7),
            plate(symmetric("28,22 44,40 44,92 0,128"), GOLD, 9), shard(0, 72, 72, CYAN),
            sparkle(10, -98, 34, GOLD), sparkle(-150, 10, 22, GOLD)]


def gift():
    bow = points("6,-66 52,-146 98,-142 118,-100 94,-68")
    return [aura(0, 0, 200, VIOLET, 0.55), block(0, -10, 232, 170, VIOLET, 14, 10),
            rect(-116, 0, 232, 26, INK, opacity=0.35), block(0, 0, 56, 160, GOLD, 5), plates(bow, GOLD, 13),
            mirrored(polygon(points("32,-78 64,-118 86,-114 90,-88"), AMBER)),
            block(0, -66, 276, 72, shade(VIOLET, 0.12), 14, 10), block(0, -68, 66, 76, GOLD, 5),
            plate([polar(36, 30 + 60 * i, 0, -80) for i in range(6)], CYAN, 15),
            sparkle(-146, -108, 26, VIOLET), sparkle(152, 56, 22, VIOLET), sparkle(104, -56, 20)]


def trophy():
    handle = points("88,-132 150,-132 166,-112 156,-46 70,16 70,-14 132,-60 138,-106 88,-106")
    return [aura(0, -10, 200, GOLD, 0.5), plates(handle, GOLD, 7), tube(0, 30, 40, 76, GOLD),
            plate(symmetric("104,-142 96,-46 62,16 24,44"), GOLD, 20, rounded(GOLD)),
            block(0, -164, 232, 30, GOLD, 9), block(0, 42, 72, 20, GOLD, 7, 4),
            plate(symmetric("40,90 70,118"), GOLD), block(0, 116, 196, 56, GUNMETAL, 14, 7),
            neon("M-58,144 H58", CYAN, 7), aura(0, -58, 76, WHITE), shard(0, -54, 124, CYAN),
            sparkle(-92, -150, 30, GOLD), sparkle(130, 50, 22, GOLD)]


def wreck():
    """The ship, snapped in two."""
    hull = "#8e9cc4"
    left = [plate(points("-36,-10 -104,44 -122,-10 -142,60 -132,124 -36,92"), STEEL, 7),
            tube(-28, 96, 34, 36, GUNMETAL),
            plate(points("0,-150 -30,-90 -52,30 -44,104 -4,104 -18,62 10,24 -14,-20 12,-60"), hull, 8),
            polygon(points("-4,-86 -22,-50 -24,-14 -16,-22 6,-60"), BLUE), path("M-60,52 L-112,86", stroke=BLUE, stroke_width=8),
            neon("M-4,104 -18,62 10,24 -14,-20 12,-60", ORANGE)]
    right = [plate(points("36,-10 104,44 96,70 116,84 100,112 36,92"), STEEL, 7), tube(26, 96, 34, 36, GUNMETAL),
             plate(points("12,-60 32,-78 52,30 44,104 -4,104 -18,62 10,24 -14,-20"), hull, 8),
             path("M60,52 L84,68", stroke=BLUE, stroke_width=8), neon("M-4,104 -18,62 10,24 -14,-20 12,-60", RED)]
    blast = [polar(radius, i * 22.5) for i, radius in enumerate(
        (120, 70, 176, 76, 150, 66, 130, 70, 168, 70, 110, 64, 150, 70, 164, 66))]
    return [aura(0, 0, 200, RED, 0.75), polygon(blast, radial((0, WHITE), (0.3, GOLD), (0.6, ORANGE), (1, RED))),
            placed(-30, -2, *left, turn=-14), placed(44, 16, *right, turn=18), shard(108, -104, 54, RED, 42),
            shard(156, -30, 34, hull, 70), shard(-136, -84, 40, RED, -50)]


def boss_skull():
    bone = "#d5d3f2"
    eye = points("18,10 84,-30 80,22 46,38")
    return [aura(0, 0, 200, RED, 0.7), plates(points("66,-80 122,-112 134,-180 170,-100 146,-42 96,-14"), RED, 13),
            plate(symmetric("74,70 66,142 30,172"), shade(bone, -0.3), 9),
            polygon(symmetric("54,84 46,134 20,146"), "#4a0618"),
            *(plate([(x - 12, 90), (x + 12, 90), (x, 146 if abs(x) > 20 else 130)], bone, 4) for x in (-39, -13, 13, 39)),
            plate(symmetric("56,-122 108,-72 116,10 102,58 66,72 58,102"), bone, 15),
            mirrored(polygon(eye, "#2a0412", stroke=INK, stroke_width=7), aura(54, 12, 50, RED, 1),
                     polygon(inset(eye, 10), shade(RED, 0.6), stroke=RED, stroke_width=5)),
            polygon(symmetric("0,40 16,72 0,66"), INK), path("M-58,-106 l12,26 l-16,16 l8,16", stroke=STEEL, stroke_width=4),
            shard(0, -66, 100, RED)]


def crescent():
    """A cut-glass crescent moon of radius 150."""
    outer = [polar(150, -10 - 30 * i) for i in range(9)]
    inner = [outer[0], *(polar(112, -58 - 24 * i, 46, -38) for i in range(7)), outer[-1]]
    ridge = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(outer, inner)]
    result = polygon(outer + inner[::-1], INK, stroke=INK, stroke_width=8)
    for i in range(8):
        for side, colour in ((outer, mix("#eef4ff", "#7f9cff", i / 7)), (inner, mix("#7f78f0", "#d5e0ff", i / 7))):
            result += polygon([side[i], side[i + 1], ridge[i + 1], ridge[i]], colour, stroke="#e6eeff", stroke_width=1.5)
    return result


def moon():
    return [aura(0, 0, 200, BLUE, 0.6), coin(56, -6, 56, 10), coin(-2, 36, 44, -18), crescent(),
            sparkle(62, -118, 32, CYAN), sparkle(138, -62, 22, CYAN), sparkle(-150, 120, 18, CYAN)]


def sprites():
    for draw in (coins_small, coins_large, chest, gift, trophy, wreck, boss_skull, moon):
        yield f"Image/Rewards/{draw.__name__}", document(SIZE, SIZE, placed(SIZE / 2, SIZE / 2, *draw()))
