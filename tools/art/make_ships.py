"""The player's ship, the support ship and the fields around them.

A ship's parts share one canvas: they stack into the whole and fly apart when it dies.
"""

from brushes import aura, glint, jewel, lamp, neon, plate
from shapes import arc, both_sides, box, mirrored, placed, points, polar, ring, symmetric
from sprite import Sprite
from tones import CYAN, LILAC, MAGENTA, PEARL, STEEL, VIOLET, WHITE

SIZE = 320


def hull(sprite):
    for intake in both_sides(points("26,-26 44,-12 52,52 40,78 22,70")):
        plate(sprite, intake, STEEL, 4, 0.6)
    for vent in both_sides(points("40,2 44,46")):
        neon(sprite, vent, CYAN, 4)
    plate(sprite, symmetric("0,-134 13,-104 26,-48 34,26 27,68 12,88"), PEARL, 8, 0.72)
    jewel(sprite, symmetric("0,-136 9,-110 0,-94"), CYAN)
    plate(sprite, symmetric("0,-74 17,-38 20,10 9,32"), STEEL, 2, 0.25)
    jewel(sprite, symmetric("0,-66 13,-36 15,8 0,26"), CYAN, -22j)
    for y in (42, 55):
        sprite.line(placed(points("-14,7 0,0 14,7"), y * 1j), CYAN.at(0.4), 5)
    glint(sprite, -5 - 34j, 15)


def wing(sprite, side):
    plate(sprite, side(points("30,44 100,58 84,84 60,76 30,80")), STEEL, 4, 0.55)
    jewel(sprite, side(points("20,-72 58,-34 56,-20 24,-32")), CYAN)
    plate(sprite, side(points("30,-24 72,6 120,26 122,72 88,60 34,58")), PEARL, 6, 0.68)
    jewel(sprite, side(points("60,14 106,35 107,54 62,42")), CYAN)
    jewel(sprite, side(points("123,-48 134,10 122,36 112,10")), CYAN)
    plate(sprite, side(points("111,12 123,22 135,12 135,66 126,98 112,74")), PEARL, 4, 0.68)
    neon(sprite, side(points("123,38 124,68")), CYAN, 4)


def engine(sprite):
    for nozzle in both_sides(box(28, 60, 54, 102, 6)):
        plate(sprite, nozzle, STEEL, 4, 0.6)
    plate(sprite, symmetric("26,56 26,100 19,118"), STEEL, 5, 0.6)
    for mouth in ("-14,116 14,116", "35,101 47,101", "-35,101 -47,101"):
        neon(sprite, points(mouth), CYAN, 6)
    sprite.line(points("-19,101 19,101"), STEEL.shadow, 3)


# The support ship flies beside the player's at a smaller size, so its armour is pale and its crystals hot: at a
# phone's size it must read at a glance as a friend of the same make, not as a dark shape under the crystals.
def bot_hull(sprite):
    plate(sprite, symmetric("18,30 18,58 12,70"), STEEL, 4, 0.7)
    neon(sprite, points("-9,69 9,69"), MAGENTA, 6)
    plate(sprite, symmetric("0,-70 18,-52 35,-8 31,30 14,52"), LILAC, 7, 0.8)
    plate(sprite, placed(ring(6, 25), -2j), STEEL, 3, 0.4)
    lamp(sprite, -2j, 14, MAGENTA)
    jewel(sprite, symmetric("0,-66 9,-48 0,-34"), MAGENTA)
    glint(sprite, -8 - 40j, 9)


def bot_wing(sprite, side):
    plate(sprite, side(points("24,-4 62,4 62,28 24,26")), STEEL, 4, 0.7)
    neon(sprite, side(points("38,12 54,15")), MAGENTA, 5)
    jewel(sprite, side(points("62,-62 86,-22 92,20 66,66 54,24 66,-10")), MAGENTA)
    plate(sprite, side(points("64,-6 78,-12 82,18 68,42 58,22")), LILAC, 4, 0.8)
    neon(sprite, side(points("64,-58 86,-22 91,18")), VIOLET, 4)


def left(draw):
    return lambda sprite: draw(sprite, mirrored)


def right(draw):
    return lambda sprite: draw(sprite, list)


def assembled(tone, *parts, zoom=1, halo=0.75):
    sprite = Sprite(SIZE, zoom=zoom)
    with aura(sprite, tone.base, 6, halo):
        for draw in parts:
            draw(sprite)
    return sprite


def shield():
    """A honeycomb dome, clear in the middle so that the ship shows."""
    sprite = Sprite(512)
    sprite.circle(0, 230, sprite.radial(0, 230, (0.45, CYAN.base, 0.03), (0.85, CYAN.base, 0.2),
                                        (1, CYAN.bright, 0.6)))
    mesh = sprite.radial(0, 230, (0.55, CYAN.bright, 0), (1, CYAN.bright, 0.75))
    cells = [polar(52, 90) * column + polar(52, 150) * row
             for column in range(-6, 7) for row in range(-6, 7)]
    with sprite.group(clip_path=sprite.clip(arc(230, 0, 360))):
        for cell in cells:
            if 110 < abs(cell) < 260:
                sprite.polygon(placed(ring(6, 27), cell), stroke=mesh, stroke_width=2)
    with aura(sprite, CYAN.base, 8, 1):
        neon(sprite, arc(230, 0, 360), CYAN, 7)
    sprite.line(arc(208, -62, -22), WHITE, 8, opacity=0.7)
    return sprite


PARTS = {
    "hull": (CYAN, hull),
    "wing_left": (CYAN, left(wing)),
    "wing_right": (CYAN, right(wing)),
    "engine": (CYAN, engine),
    "bot_hull": (VIOLET, bot_hull),
    "bot_wing_left": (VIOLET, left(bot_wing)),
    "bot_wing_right": (VIOLET, right(bot_wing)),
}

for name, recipe in PARTS.items():
    assembled(*recipe, halo=1 if name.startswith("bot") else 0.75).save(f"Image/Ship/{name}")
assembled(CYAN, engine, left(wing), right(wing), hull, zoom=2.5).save("Image/Ship/whole")
shield().save("Image/Ship/shield")
