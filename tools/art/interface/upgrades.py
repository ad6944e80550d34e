"""One emblem for each kind of upgrade, at the size of a garage row and at the size of its guide."""

from .parts import *
from .rewards import crescent

ACID = "#8bf02a"
FOLDERS = {"upgrades": 144, "icons": 320}


def _round(x, y, colour, turn=0, scale=1):
    """A cartridge."""
    return placed(x, y, path("M-20,-10 Q-20,-52 0,-74 Q20,-52 20,-10z", rounded(colour), stroke=INK, stroke_width=5),
                  tube(0, -12, 44, 62, SILVER), tube(0, 48, 50, 13, colour), turn=turn, scale=scale)


def _emblem(colour, *picture):
    frame = chamfered(-150, -150, 300, 300, 58, 24)
    return [polygon(frame, radial((0, shade(colour, -0.5)), (1, mix(NAVY, colour, 0.06)), r=0.6), stroke=INK,
                    stroke_width=12), facets(frame, 10, colour, 0.5), *picture]


def _emblems():
    bolt = points("14,-118 -72,20 -14,20 -30,118 76,-30 14,-30 52,-118")
    drop = symmetric("0,-116 34,-56 70,-4 78,40 58,84 22,104")
    return {
        "COINS": _emblem(GOLD, coin_stack(-42, 62, 6, 62), coin(42, 46, 66, 10),
                         placed(72, -74, plate(symmetric("0,-46 42,0 18,0 18,36"), GREEN))),
        "OFF_COINS": _emblem(BLUE, placed(-4, 2, crescent(), scale=0.76), coin(42, -30, 56, 10)),
        "RATE": _emblem(CYAN, neon("M-108,-44 h42 M-116,-4 h26 M-104,56 h48 M66,50 h42 M94,8 h20", CYAN, 9),
                        plate(bolt, shade(CYAN, 0.3), 11, edge=10)),
        "DAMAGE": _emblem(RED, plate(star_outline(0, 0, 128, 70, 9), ORANGE, 12, radial((0.2, WHITE), (0.7, GOLD))),
                          _round(0, 4, RED, 40, 1.3)),
        "LINE": _emblem(VIOLET, *(neon(f"M{x * 0.72:g},{y + 76} L{x * 0.6:g},112", VIOLET, 10)
                                  + _round(x, y, VIOLET, x / 5, 1.1) for x, y in ((-74, 4), (74, 4), (0, -36)))),
        "ACID": _emblem(ACID, plate(drop, ACID, 19, edge=10), ball(-14, 44, 19, ACID), ball(18, 6, 12, ACID),
                        ball(86, -62, 19, ACID), ball(-82, -50, 14, ACID), ball(62, -102, 10, ACID)),
    }


def sprites():
    for name, emblem in _emblems().items():
        for folder, size in FOLDERS.items():
            yield f"Image/NewSprite/improvements/{folder}/{name}", document(
                size, size, placed(size / 2, size / 2, *emblem, scale=size / 320))
