"""Small glyphs for buttons and rows: white, so that a screen can tint them, except for the coin."""

from typing import NamedTuple

from shapes import around, placed, points, polar, ring
from tones import WHITE

from .parts import coin, drawn, moved

SIZE = 128


class Glyph(NamedTuple):
    """SVG path data on a grid from 0 to 128."""

    solid: str = ""  # filled; a shape inside another is a hole
    lines: str = ""
    width: int = 10


def _round(x, y, radius):
    return f"M{x - radius},{y} a{radius},{radius} 0 1 0 {2 * radius},0 a{radius},{radius} 0 1 0 {-2 * radius},0z"


def _closed(outline, centre, angle=0):
    return "M" + " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in placed(outline, centre, angle)) + "z"


_COG = [polar(radius, tooth + offset) for tooth in around(8)
        for radius, offset in ((39, -14), (53, -8), (53, 8), (39, 14))]
_SPANNER = points("-11,-60 -11,-36 0,-29 11,-36 11,-60 28,-46 28,-20 11,-4 11,54 0,62 -11,54 -11,-4 -28,-20 -28,-46")

GLYPHS = {
    "settings": Glyph(_closed(_COG, 64 + 64j) + _round(64, 64, 19)),
    "pause": Glyph("M30,22 h22 v84 h-22z M76,22 h22 v84 h-22z"),
    "play": Glyph("M36,18 L110,64 L36,110z"),
    "close": Glyph(lines="M30,30 L98,98 M98,30 L30,98", width=18),
    "back": Glyph(lines="M80,22 L38,64 L80,106", width=18),
    "next": Glyph(lines="M48,22 L90,64 L48,106", width=18),
    "home": Glyph("M64,14 L116,62 H102 V110 H77 V76 H51 V110 H26 V62 H12z"),
    "restart": Glyph("M112,16 V56 H72z", "M102,80 A41,41 0 1 1 92,36", 15),
    "garage": Glyph(_closed(_SPANNER, 62 + 66j, 45)),
    "shop": Glyph("M34,34 H116 L104,68 H42z" + _round(50, 106, 8) + _round(94, 106, 8), "M12,22 H28 L44,84 H100"),
    "plus": Glyph(lines="M64,24 V104 M24,64 H104", width=20),
    "video": Glyph("M16,54 H112 V102 L102,112 H16z M50,64 V102 L86,83z M12,30 L30,27 L24,45 L15,46z "
                   "M42,25 L60,22 L54,40 L36,43z M72,20 L90,17 L84,35 L66,38z M102,15 L108,14 L111,31 L96,33z"),
    "trophy": Glyph("M36,16 H92 V50 Q92,74 70,80 V96 H86 L92,112 H36 L42,96 H58 V80 Q36,74 36,50z",
                    "M36,28 H16 Q14,58 40,64 M92,28 H112 Q114,58 88,64", 8),
    "calendar": Glyph("M16,26 H112 V102 L102,112 H16z M25,50 V103 H98 L103,98 V50z",
                      "M40,14 V30 M88,14 V30 M46,77 L59,89 L83,65"),
    "gift": Glyph("M14,42 H56 V60 H14z M72,42 H114 V60 H72z M22,71 H56 V112 H22z M72,71 H106 V112 H72z",
                  "M64,36 C50,4 22,16 40,34z M64,36 C78,4 106,16 88,34z", 8),
    "check": Glyph(lines="M22,68 L50,96 L106,34", width=18),
    "lock": Glyph("M24,56 H104 V102 L94,112 H34 L24,102z M57,86 V100 H71 V86 A12,12 0 1 0 57,86z",
                  "M42,56 V40 a22,22 0 0 1 44,0 V56", 12),
    "info": Glyph("M59,58 h10 v34 h-10z" + _round(64, 39, 6), _round(64, 64, 49)),
    "music": Glyph("M46,26 L106,14 V34 L46,46z" + _round(33, 97, 16) + _round(91, 87, 16), "M47,30 V96 M105,20 V86", 8),
    "sound": Glyph("M12,48 H34 L64,22 V106 L34,80 H12z", "M82,46 Q94,64 82,82 M98,30 Q124,64 98,98"),
    "vibration": Glyph("M41,14 H87 V114 H41z M50,26 V96 H78 V26z",
                       "M24,38 L12,51 L24,64 L12,77 L24,90 M104,38 L116,51 L104,64 L116,77 L104,90", 7),
    "share": Glyph(_round(94, 28, 16) + _round(32, 64, 16) + _round(94, 100, 16), "M94,28 L32,64 L94,100"),
    "star": Glyph(_closed(ring(5, 56, 26), 64 + 69j)),
    "user": Glyph(_round(64, 38, 23) + "M18,112 Q18,74 52,74 H76 Q110,74 110,112z"),
    "exit": Glyph("M90,40 L118,64 L90,88z", "M66,18 H20 V110 H66 M54,64 H96", 12),
    "privacy": Glyph("M64,12 L108,28 V62 Q108,98 64,118 Q20,98 20,62 V28z M36,64 L57,86 L94,48 L83,37 L57,63 L47,53z"),
    "camera": Glyph("M12,36 H38 L48,22 H80 L90,36 H116 V104 H12z" + _round(64, 68, 27) + _round(64, 68, 13)),
    "more_games": Glyph("M36,32 H92 Q112,32 118,82 Q120,108 100,100 L82,84 H46 L28,100 Q8,108 10,82 Q16,32 36,32z "
                        "M34,43 v10 h-10 v12 h10 v10 h12 v-10 h10 v-12 h-10 v-10z"
                        + _round(82, 66, 8) + _round(96, 52, 8)),
    "medal": Glyph("M28,10 H50 L60,32 L42,40z M100,10 H78 L68,32 L86,40z" + _round(64, 82, 35)
                   + _closed(ring(5, 26, 13), 64 + 83j)),
    "update": Glyph("M36,54 H92 L64,86z", "M64,16 V60 M18,84 V108 H110 V84", 13),
    "clock": Glyph(lines=_round(64, 64, 49) + "M64,36 V66 L85,78", width=11),
    "skull": Glyph("M42,14 H86 L110,38 V72 L92,88 V112 H79 V100 H70 V112 H58 V100 H49 V112 H36 V88 L18,72 V38z "
                   "M30,46 V66 L44,74 L58,58z M98,46 V66 L84,74 L70,58z M64,70 L54,88 H74z"),
    "crystal": Glyph("M34,22 H47 L35,46 H13z M81,22 H94 L115,46 H93z M59,22 H69 L81,46 H47z "
                     "M13,56 H35 L49,98z M93,56 H115 L79,98z M46,56 H82 L64,114z"),
    "arrow_up": Glyph("M64,14 L108,64 H80 V112 H48 V64 H20z"),
    "swipe": Glyph(_round(64, 64, 17), "M26,44 L8,64 L26,84 M102,44 L120,64 L102,84 M10,64 H32 M96,64 H118"),
}


def _draw(sprite, glyph):
    with moved(sprite, -SIZE / 2 * (1 + 1j)):
        sprite.path(glyph.solid, WHITE, fill_rule="evenodd", stroke=WHITE, stroke_width=4)
        sprite.path(glyph.lines, stroke=WHITE, stroke_width=glyph.width)


def sprites():
    yield "Image/Icons/coin", drawn(SIZE, coin, 0, 59)
    for name, glyph in GLYPHS.items():
        yield f"Image/Icons/{name}", drawn(SIZE, _draw, glyph)
