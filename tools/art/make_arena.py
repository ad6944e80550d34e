"""The deck that the ship flies over, and the frost that creeps in from the screen's edges."""

import random

from brushes import glint, neon, plate, spike_outline
from shapes import between, both_sides, edges, outward, placed, points, symmetric
from sprite import Sprite
from tones import BLUE, CYAN, ICE, INK, STEEL, WHITE


def floor():
    """The deck's top edge runs through the pivot; above it there is only glow."""
    sprite = Sprite(1080, 404)
    sprite.cover(sprite.linear(-202j, 202j, (0.25, CYAN.base, 0), (0.43, CYAN.base, 0.07),
                               (0.5, CYAN.base, 0.3), (0.5, BLUE.shadow),
                               (0.8, STEEL.shadow), (1, INK)))
    grid = sprite.linear(0, 202j, (0, CYAN.base, 0.6), (1, BLUE.base, 0.14))
    for column in range(-9, 10):
        sprite.line([column * 64, column * 150 + 202j], grid, 2)
    for y in (34, 58, 92, 138, 196):
        sprite.line([complex(-540, y), complex(540, y)], grid, 2)
    plate(sprite, symmetric("560,0 560,36 400,36 380,19"), STEEL, 3, 0.42)
    for x in range(416, 540, 26):
        for light in both_sides(placed(points("0,13 13,13 23,26 10,26"), x)):
            sprite.polygon(light, CYAN.base, opacity=0.85)
    neon(sprite, [-540, 540], CYAN, 5)
    return sprite


def ice_blade(sprite, root, reach):
    """A clear blade of ice with one lit face."""
    tip = root + reach
    outline = spike_outline(root, tip, abs(reach) * 0.34, taper=0.55)
    sprite.polygon(outline, sprite.linear(root, tip, (0, ICE.base, 0.3), (1, ICE.dark, 0.1)),
                   stroke=ICE.bright, stroke_width=0.8, stroke_opacity=0.4)
    sprite.polygon([root, *outline[:3]], WHITE, opacity=0.16)


def frost():
    sprite, chance = Sprite(540, 960), random.Random(7)
    sprite.cover(BLUE.base, opacity=0.07)
    for a, b in edges(points("-270,-480 270,-480 270,480 -270,480")):
        inward = -outward(a, b)
        sprite.cover(sprite.linear(a, a + inward * 110, (0, ICE.base, 0.42), (0.3, CYAN.base, 0.14),
                                   (1, BLUE.base, 0)))
        count = round(abs(b - a) / 13)
        for index in range(count):
            share = (index + chance.random()) / count
            length = chance.uniform(16, 48) * (1 + 36 * (share - 0.5) ** 4)
            lean = (share - 0.5) * 80 + chance.uniform(-24, 24)
            root = between(a, b, share) - inward * 8
            reach = placed([inward], angle=lean, scale=length)[0]
            ice_blade(sprite, root, reach)
            if index % 12 == 0:
                glint(sprite, root + reach, chance.uniform(4, 9))
    return sprite


floor().save("Image/Arena/floor")
frost().save("Image/Arena/frost")
