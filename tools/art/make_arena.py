"""The deck that the ship flies over, and the frost that creeps in from the screen's edges."""

import random

from brushes import glint, neon, plate
from shapes import between, both_sides, edges, outward, placed, points, symmetric
from sprite import Sprite
from tones import BLUE, CYAN, ICE, INK, STEEL, WHITE


def floor():
    """The deck's top edge runs through the pivot; above it there is only glow."""
    sprite = Sprite(1080, 404)
    sprite.cover(sprite.linear(-202j, 202j, (0.25, CYAN.base, 0), (0.43, CYAN.base, 0.07),
                               (0.5, CYAN.base, 0.3), (0.5, BLUE.shadow), (0.8, STEEL.shadow), (1, INK)))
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


def fern(sprite, chance, root, reach, depth):
    """A feather of rime: a stem with smaller feathers on both sides."""
    sprite.line([root, root + reach], WHITE, 0.5 + 0.45 * depth, opacity=0.25 + 0.12 * depth)
    for share in (0.2, 0.4, 0.6, 0.8) if depth else ():
        length = (1.05 - share) * chance.uniform(0.35, 0.5)
        for turn in (-52, 52):
            twig = placed([reach], angle=turn, scale=length)[0]
            fern(sprite, chance, root + reach * share, twig, depth - 1)


def frost():
    sprite, chance = Sprite(540, 960), random.Random(7)
    sprite.cover(ICE.dark, opacity=0.07)
    for a, b in edges(points("-270,-480 270,-480 270,480 -270,480")):
        inward = -outward(a, b)
        sprite.cover(sprite.linear(a, a + inward * 120, (0, ICE.bright, 0.5), (0.3, ICE.dark, 0.2),
                                   (1, ICE.dark, 0)))
        count = round(abs(b - a) / 36)
        for index in range(count):
            share = (index + chance.random()) / count
            length = chance.uniform(30, 62) * (1 + 5 * (share - 0.5) ** 2)
            root = between(a, b, share)
            reach = placed([inward], angle=(share - 0.5) * 80 + chance.uniform(-18, 18), scale=length)[0]
            sprite.polygon([root + inward * 16j, root + reach * 0.8, root - inward * 16j],
                           ICE.bright, opacity=0.16)
            fern(sprite, chance, root, reach, 2)
            if index % 5 == 0:
                glint(sprite, root + reach, chance.uniform(4, 9))
    return sprite


floor().save("Image/Arena/floor")
frost().save("Image/Arena/frost")
