"""The turrets that sit on a ship, pointing up: blue for the player's, purple for a support's."""

from brushes import aura, jewel, lamp, neon, plate, spike
from shapes import both_sides, box, placed, points, symmetric
from sprite import Sprite
from tones import ACID, CYAN, LILAC, ORANGE, PEARL, STEEL, VIOLET, WHITE


def mount(sprite, tone, armour):
    plate(sprite, symmetric("20,18 36,34 36,54 22,68"), armour, 5, 0.62)
    plate(sprite, box(-14, 30, 14, 58, 8), STEEL, 2, 0.25)
    lamp(sprite, 44j, 8, tone)


def bullet(sprite, tone, armour):
    """Twin barrels."""
    for x in (-13, 13):
        plate(sprite, box(x - 7, -58, x + 7, 10, 2), STEEL, 3, 0.68)
        plate(sprite, box(x - 10, -66, x + 10, -46, 3), armour, 3, 0.65)
        neon(sprite, [complex(x, -38), complex(x, -16)], tone, 4)
    plate(sprite, symmetric("22,-10 29,2 29,30"), tone, 5)


def rocket(sprite, tone, armour):
    """A rack of three warheads."""
    for at in (-31 + 16j, 31 + 16j, 0j):
        plate(sprite, placed(box(-11, -42, 11, 6, 1), at), armour, 4, 0.7)
        jewel(sprite, placed(symmetric("0,-69 9,-55 12,-40"), at), tone)
    plate(sprite, symmetric("48,-4 48,20 34,36"), STEEL, 5, 0.6)
    neon(sprite, points("-34,8 34,8"), tone, 4)


def mortira(sprite, tone, armour):
    """A squat, flaring mortar."""
    plate(sprite, symmetric("31,-36 25,-8 34,10 28,34"), STEEL, 7, 0.62)
    plate(sprite, symmetric("40,-54 40,-40 31,-28"), armour, 4, 0.65)
    neon(sprite, points("-29,-54 29,-54"), tone, 7)
    for y in (-10, 5):
        neon(sprite, placed(points("-15,5 0,-5 15,5"), y * 1j), tone, 4)


def rail(sprite, tone, armour):
    """Two long prongs with the beam between them."""
    neon(sprite, points("0,-58 0,20"), tone, 6)
    for y in (-28, -12, 4):
        plate(sprite, box(-26, y, 26, y + 9, 2), tone, 2)
    for prong in both_sides(points("8,-74 18,-52 20,30 7,30")):
        plate(sprite, prong, armour, 3, 0.68)


def coil(sprite, tone, armour):
    plate(sprite, box(-8, -26, 8, 24, 1), STEEL, 3, 0.6)
    for y, reach in ((-16, 16), (-3, 22), (10, 28)):
        plate(sprite, box(-reach, y, reach, y + 8, 3), armour if y == -3 else tone, 2, 0.62)


def tesla(sprite, tone, armour):
    """A coil under a sparking orb."""
    coil(sprite, tone, armour)
    for spark in both_sides(points("14,-46 28,-58 31,-44 46,-54")):
        neon(sprite, spark, tone, 3)
    lamp(sprite, -39j, 18, tone)


def acid_tesla(sprite, tone, armour):
    """A coil under a bubbling flask."""
    coil(sprite, tone, armour)
    plate(sprite, symmetric("9,-64 9,-50 29,-25 24,-16"), tone, 4, 0.55)
    plate(sprite, box(-14, -70, 14, -61, 2), armour, 2, 0.65)
    for centre, radius in ((-9 - 28j, 4), (7 - 32j, 3), (-42j, 2.5)):
        sprite.circle(centre, radius, WHITE, opacity=0.85)


def frost_tesla(sprite, tone, armour):
    """A coil under a fan of crystals."""
    for tip in points("-42,-44 42,-44 0,-73"):
        spike(sprite, -16j, tip, 21, tone)
    coil(sprite, tone, armour)
    lamp(sprite, -22j, 8, tone)


def turret(weapon, tone, armour):
    sprite = Sprite(128, 160)
    with aura(sprite, tone.base, 3, 0.7):
        weapon(sprite, tone, armour)
        mount(sprite, tone, armour)
    return sprite


for draw in (bullet, rocket, mortira, rail, tesla):
    turret(draw, CYAN, PEARL).save(f"Image/Guns/{draw.__name__}_blue")
    turret(draw, VIOLET, LILAC).save(f"Image/Guns/{draw.__name__}_purple")
turret(acid_tesla, ACID, PEARL).save("Image/Guns/tesla_green")
turret(frost_tesla, ORANGE, PEARL).save("Image/Guns/tesla_orange")
