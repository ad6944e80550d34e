"""One emblem for each kind of upgrade, at the size of a garage row and at the size of its guide."""

from brushes import aura, glint, jewel, neon, plate
from shapes import around, box, inset, placed, points, polar, ring, symmetric
from tones import ACID, BLUE, CYAN, GOLD, GREEN, INK, LILAC, RED, VIOLET, WHITE

from .parts import ball, coin, coin_stack, drawn, moved
from .rewards import crescent

SIZE = 320
FOLDERS = {"upgrades": 144, "icons": 320}


def coin_value(sprite):
    coin_stack(sprite, -42 + 62j, 6, 62)
    coin(sprite, 42 + 46j, 66, 10)
    plate(sprite, placed(symmetric("0,-46 42,0 18,0 18,36"), 72 - 74j), GREEN, 6, 0.6)


def offline_earnings(sprite):
    with moved(sprite, -4 + 2j, scale=0.76):
        crescent(sprite)
    coin(sprite, 42 - 30j, 56, 10)


def rate(sprite):
    for streak in ("-108,-44 -66,-44", "-116,-4 -90,-4", "-104,56 -56,56", "66,50 108,50", "94,8 114,8"):
        neon(sprite, points(streak), CYAN, 8)
    with aura(sprite, CYAN.base, 10):
        plate(sprite, points("4,-118 -72,20 -14,20 -30,118 76,-30 14,-30 56,-118"), CYAN, 10, 0.76)


def damage(sprite):
    """A burst in a gunsight."""
    sprite.circle(0, 92, stroke=RED.at(0.6), stroke_width=16)
    for angle in around(4):
        sprite.line([polar(84, angle), polar(120, angle)], WHITE, 14)
    with aura(sprite, GOLD.base, 10):
        sprite.polygon(ring(4, 122, 40, 68, 40, start=45), stroke=INK, stroke_width=4,
                       fill=sprite.radial(0, 110, (0.15, WHITE), (0.45, GOLD.bright), (1, GOLD.base)))


def lines(sprite):
    for tip in (-84 - 66j, 84 - 66j, -120j):
        neon(sprite, [tip + 70j, tip.real + 108j], VIOLET, 18)
        plate(sprite, placed(symmetric("0,0 40,92 0,76"), tip), LILAC, 8, 0.75)


def acid(sprite):
    with aura(sprite, ACID.base, 10):
        jewel(sprite, symmetric("0,-116 34,-56 70,-4 78,40 58,84 22,104"), ACID, 30j)
    for bubble in ((86 - 62j, 19), (-82 - 50j, 14), (62 - 102j, 10)):
        ball(sprite, *bubble, ACID)
    glint(sprite, -30 + 10j, 34)


EMBLEMS = {"COINS": (coin_value, GOLD), "OFF_COINS": (offline_earnings, BLUE), "RATE": (rate, CYAN),
           "DAMAGE": (damage, RED), "LINE": (lines, VIOLET), "ACID": (acid, ACID)}


def _framed(sprite, draw, tone):
    frame = box(-154, -154, 154, 154, 44)
    plate(sprite, frame, tone, 11)
    sprite.polygon(inset(frame, 11), sprite.radial(0, 190, (0, tone.dark), (0.75, tone.shadow), (1, INK)))
    draw(sprite)


def sprites():
    for name, emblem in EMBLEMS.items():
        for folder, pixels in FOLDERS.items():
            yield f"Image/NewSprite/improvements/{folder}/{name}", drawn(SIZE, _framed, *emblem, zoom=pixels / SIZE)
