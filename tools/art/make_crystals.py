"""The crystals, each colour in a cut of its own, and the shells that can enclose them."""

import random

from brushes import LIGHT, aura, facet, glint, glow, jewel, lamp, lit, neon, plate
from shapes import arc, around, between, box, edges, outward, placed, polar, ring
from sprite import Sprite
from tones import BLUE, CYAN, GOLD, GREEN, ICE, MAGENTA, PEARL, RED, VIOLET, WHITE, YELLOW

SIZE = 384
TABLE_SCALE = 0.64


def crown_facet(sprite, corners, normal, tone, flicker):
    """Faces toward the light mirror it; those opposite glow with what passed through the stone."""
    facing = lit(normal)
    level = 0.42 + 0.42 * facing if facing > -0.3 else 0.29 - 0.3 * (facing + 0.3)
    facet(sprite, corners, tone, level + flicker, 0.15)
    sprite.polygon(corners, stroke=tone.light, stroke_width=1.3, stroke_opacity=0.4)


def brilliant_cut(sprite, outline, tone):
    """Triangles between the rim and a scaled copy of it. Returns the flat table in the middle."""
    table = placed(outline, scale=TABLE_SCALE)
    for (a, b), (c, d) in zip(edges(outline), edges(table)):
        normal, middle = outward(a, b), between(a, b, 0.5)
        crown_facet(sprite, [a, middle, c], normal + a / abs(a), tone, 0.13)
        crown_facet(sprite, [middle, b, d], normal + b / abs(b), tone, -0.11)
        crown_facet(sprite, [c, middle, d], normal, tone, 0.03)
    return table


def step_cut(sprite, outline, tone):
    """Terraces that follow the rim."""
    for outer, inner, flicker in ((1, 0.86, 0.1), (0.86, 0.75, -0.1), (0.75, TABLE_SCALE, 0.06)):
        for a, b in edges(outline):
            corners = [a * outer, b * outer, b * inner, a * inner]
            crown_facet(sprite, corners, outward(a, b), tone, flicker)
    return placed(outline, scale=TABLE_SCALE)


def star_cut(sprite, outline, tone):
    """Ridged points around a table with a corner under each notch."""
    table = placed(outline[1::2], scale=0.78)
    for index, (c, d) in enumerate(edges(table)):
        tip, ridge = outline[(2 * index + 2) % len(outline)], between(c, d, 0.5)
        left, right = c / 0.78, d / 0.78
        crown_facet(sprite, [left, tip, ridge], outward(left, tip), tone, 0.18)
        crown_facet(sprite, [tip, right, ridge], outward(tip, right), tone, 0.02)
        crown_facet(sprite, [left, ridge, c], c, tone, 0)
        crown_facet(sprite, [right, d, ridge], d, tone, 0.12)
    return table


def draw_table(sprite, table, tone):
    """Dark and even, so that the hit points stay readable on it."""
    sprite.polygon(table, sprite.linear(LIGHT * 100, LIGHT * -110,
                                        (0, tone.at(0.08)), (0.55, tone.dark), (1, tone.at(0.42))))
    with sprite.group(clip_path=sprite.clip(table)):
        for a, b in edges(table):
            sprite.polygon([a, between(a, b, 0.5), 0], tone.base, opacity=0.14)
        glow(sprite, LIGHT * -105, 120, tone.at(0.62), 0.75)
        sheen = sprite.linear(LIGHT * 120, LIGHT * 30, (0, WHITE, 0.3), (1, WHITE, 0.04))
        sprite.polygon(placed(box(-150, -150, 150, -42, 0), angle=-28), sheen)
    sprite.polygon(table, stroke=tone.at(0.85), stroke_width=2.6, stroke_opacity=0.9)


def draw_gem(sprite, outline, tone, cut):
    with aura(sprite, tone.base, 9, 1):
        sprite.polygon(outline, tone.dark, stroke=tone.base, stroke_width=8)
    draw_table(sprite, cut(sprite, outline, tone), tone)
    rim = sprite.linear(LIGHT * 160, LIGHT * -160, (0, WHITE), (0.5, tone.bright),
                        (1, tone.at(0.8)))
    sprite.polygon(outline, stroke=rim, stroke_width=4.5)
    glint(sprite, max(outline, key=lambda corner: lit(corner * (1 - 0.3j))) * 0.82, 30)


def gem(outline, tone, cut):
    sprite = Sprite(SIZE)
    draw_gem(sprite, outline, tone, cut)
    return sprite


def rich():
    """A rose brilliant in a studded gold setting: the one that pays."""
    sprite = Sprite(SIZE)
    with aura(sprite, GOLD.base, 9, 1):
        for at in ring(10, 140):
            jewel(sprite, placed(ring(8, 30), at), GOLD)
        plate(sprite, ring(30, 150), GOLD, 10, 0.66)
    sprite.circle(0, 120, GOLD.shadow, stroke=GOLD.light, stroke_width=3)
    with sprite.group(transform="scale(0.76)"):
        table = brilliant_cut(sprite, ring(10, 156, start=18), MAGENTA)
        draw_table(sprite, placed(table, scale=1.2), MAGENTA)
    for at in ring(10, 140):
        lamp(sprite, at, 12, GOLD)
    for angle, reach, radius in ((-40, 122, 44), (72, 144, 30), (170, 122, 24)):
        glint(sprite, polar(reach, angle), radius)
    return sprite


def ice():
    sprite, chance = Sprite(SIZE), random.Random(4)
    outline = [polar(chance.uniform(166, 180), angle + chance.uniform(-8, 8))
               for angle in around(11)]
    sprite.polygon(outline, sprite.radial(0, 180, (0.3, ICE.base, 0.2), (1, ICE.base, 0.75)))
    inner = [corner * chance.uniform(0.66, 0.8) for corner in outline]
    for (a, b), (c, d) in zip(edges(outline), edges(inner)):
        for corners in ([a, b, c], [b, d, c]):
            sprite.polygon(corners, ICE.at(chance.uniform(0.4, 1)), stroke=WHITE, stroke_width=1.5,
                           fill_opacity=chance.uniform(0.2, 0.65), stroke_opacity=0.7)
    with aura(sprite, ICE.base, 4):
        sprite.polygon(outline, stroke=WHITE, stroke_width=4)
    glint(sprite, polar(148, -40), 36)
    return sprite


def shield():
    sprite = Sprite(SIZE)
    sprite.circle(0, 172, sprite.radial(0, 172, (0.65, ICE.base, 0), (1, ICE.base, 0.55)))
    with aura(sprite, ICE.base, 5):
        sprite.circle(0, 172, stroke=ICE.bright, stroke_width=3)
        for angle in around(6):
            outer = [polar(180, angle + turn) for turn in (-24, -8, 8, 24)]
            inner = [polar(156, angle + turn) for turn in (20, 7, -7, -20)]
            plate(sprite, outer + inner, PEARL, 4, 0.62)
            neon(sprite, arc(167, angle - 12, angle + 12), CYAN, 4)
    return sprite


TRILLION = [polar(radius, angle + turn) for angle in around(3)
            for radius, turn in ((170, -13), (170, 13), (138, 60))]

gem(TRILLION, RED, brilliant_cut).save("Image/Crystals/red")
gem(box(-143, -143, 143, 143, 56), GREEN, step_cut).save("Image/Crystals/green")
gem(ring(6, 168), BLUE, brilliant_cut).save("Image/Crystals/blue")
gem(ring(5, 172, start=180), VIOLET, brilliant_cut).save("Image/Crystals/violet")
gem(ring(8, 171, 134), YELLOW, star_cut).save("Image/Crystals/yellow")
rich().save("Image/Crystals/rich")
ice().save("Image/Crystals/ice")
shield().save("Image/Crystals/shield")
