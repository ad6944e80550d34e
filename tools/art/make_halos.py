"""The rings around crystals with a special behaviour. Each shape hints at what its bearer does."""

from brushes import aura, neon
from shapes import arc, around, between, placed, points, polar, ring
from sprite import Sprite
from tones import BLUE, GREEN, ORANGE, RED, TURQUOISE, VIOLET, YELLOW


def solid(sprite, outline, tone):
    sprite.polygon(outline, tone.at(0.6), stroke=tone.at(0.85), stroke_width=2)


def fast(sprite, tone):
    """Blades that trail behind their own speed."""
    for angle in around(4):
        for radius, width, lag, sweep in ((134, 24, 0, 84), (166, 10, 22, 52)):
            path = arc(1, angle - lag - sweep, angle - lag)
            back = [point * (radius + width * (index / len(path)) ** 1.5)
                    for index, point in enumerate(path)]
            nose = polar(radius + width / 2, angle - lag + width / 3)
            solid(sprite, back + [nose] + placed(path, scale=radius)[::-1], tone)


def teleports(sprite, tone):
    """A ring that comes apart into blocks."""
    for angle in around(6):
        neon(sprite, arc(135, angle - 16, angle + 16), tone, 8)
        for radius, turn, size in ((143, 30, 14), (167, 19, 10), (170, 38, 7), (160, 4, 5)):
            solid(sprite, placed(ring(4, size, start=45), polar(radius, angle + turn), angle), tone)


def heals(sprite, tone):
    cross = points("-7,-21 7,-21 7,-7 21,-7 21,7 7,7 7,21 -7,21 -7,7 -21,7 -21,-7 -7,-7")
    for angle in around(6):
        neon(sprite, arc(140, angle + 16, angle + 44), tone, 7)
        solid(sprite, placed(cross, polar(152, angle), angle, 1.1), tone)


def explodes(sprite, tone):
    for index, angle in enumerate(around(16)):
        tip = polar(164 if index % 2 else 184, angle)
        solid(sprite, [polar(134, angle - 8), tip, polar(134, angle + 8)], tone)
    neon(sprite, arc(132, 0, 360), tone, 5)


def freezes(sprite, tone):
    neon(sprite, arc(131, 0, 360), tone, 4)
    for angle in around(6):
        for twig in ("0,-131 0,-179", "-23,-160 0,-141 23,-160", "-13,-173 0,-161 13,-173"):
            neon(sprite, placed(points(twig), angle=angle), tone, 6)
        solid(sprite, placed(points("0,-164 8,-148 0,-135 -8,-148"), angle=angle + 30), tone)


def breeds(sprite, tone):
    """Cells budding off the ring."""
    for angle in around(5):
        neon(sprite, arc(136, angle + 13, angle + 59), tone, 6)
        for radius, turn, size in ((153, 0, 21), (165, 18, 10), (158, 31, 5)):
            centre = polar(radius, angle + turn)
            neon(sprite, placed(arc(size, 0, 360), centre), tone, between(2, 6, size / 21))
            sprite.circle(centre, size * 0.38, tone.bright)


def shrinks(sprite, tone):
    """Arrows that press inward."""
    arrow = points("0,-127 27,-156 11,-155 11,-172 -11,-172 -11,-155 -27,-156")
    for angle in around(6, 30):
        solid(sprite, placed(arrow, angle=angle), tone)
        neon(sprite, arc(172, angle + 11, angle + 49), tone, 6)


HALOS = {
    "GaloRed": (fast, RED),
    "GaloYellow": (teleports, YELLOW),
    "GaloGreen": (heals, GREEN),
    "GaloPurple": (explodes, VIOLET),
    "GaloBlue": (freezes, BLUE),
    "GaloTurquoise": (breeds, TURQUOISE),
    "GaloOrange": (shrinks, ORANGE),
}


def halo(draw, tone):
    sprite = Sprite(384)
    haze = sprite.radial(0, 190, (0.62, tone.base, 0), (0.71, tone.base, 0.3), (1, tone.base, 0))
    sprite.circle(0, 190, haze)
    with aura(sprite, tone.base, 4, 1):
        draw(sprite, tone)
    return sprite


for name, recipe in HALOS.items():
    halo(*recipe).save(f"Image/Halos/{name}")
