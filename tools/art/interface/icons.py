"""White glyphs on a 128-pixel grid, for buttons and rows."""

from .parts import *


def _solid(d):
    """A filled shape with slightly softened corners; inner subpaths are holes."""
    return path(d, WHITE, fill_rule="evenodd", stroke=WHITE, stroke_width=4)


def _line(d, width=12):
    return path(d, stroke=WHITE, stroke_width=width)


def _round(x, y, radius):
    return f"M{x - radius},{y} a{radius},{radius} 0 1 0 {2 * radius},0 a{radius},{radius} 0 1 0 {-2 * radius},0z"


def _closed(outline):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in outline) + "z"


_COG = [polar(radius, 45 * tooth + offset, 64, 64) for tooth in range(8)
        for radius, offset in ((39, -14), (53, -8), (53, 8), (39, 14))]

GLYPHS = {
    "coin": coin(64, 64, 59),
    "settings": _solid(_closed(_COG) + _round(64, 64, 19)),
    "pause": _solid("M30,22 h22 v84 h-22z M76,22 h22 v84 h-22z"),
    "play": _solid("M36,18 L110,64 L36,110z"),
    "close": _line("M30,30 L98,98 M98,30 L30,98", 18),
    "back": _line("M80,22 L38,64 L80,106", 18),
    "next": _line("M48,22 L90,64 L48,106", 18),
    "home": _solid("M64,14 L116,62 H102 V110 H77 V76 H51 V110 H26 V62 H12z"),
    "restart": _line("M102,80 A41,41 0 1 1 92,36", 15) + _solid("M112,16 V56 H72z"),
    "garage": placed(64, 64, _solid("M-11,-60 V-36 L0,-29 L11,-36 V-60 A29,29 0 0 1 11,-6 V52 a11,11 0 0 1 -22,0 "
                                    "V-6 A29,29 0 0 1 -11,-60z"), turn=45),
    "shop": _line("M12,22 H28 L44,84 H100", 10) + _solid("M34,34 H116 L104,68 H42z" + _round(50, 106, 8)
                                                         + _round(94, 106, 8)),
    "plus": _line("M64,24 V104 M24,64 H104", 20),
    "video": _solid("M22,24 H106 L118,36 V92 L106,104 H22 L10,92 V36z M48,40 V88 L90,64z"),
    "trophy": _solid("M36,16 H92 V50 Q92,74 70,80 V96 H86 L92,112 H36 L42,96 H58 V80 Q36,74 36,50z")
    + _line("M36,28 H16 Q14,58 40,64 M92,28 H112 Q114,58 88,64", 8),
    "calendar": _solid("M16,26 H112 V102 L102,112 H16z M25,50 V103 H98 L103,98 V50z")
    + _line("M40,14 V30 M88,14 V30 M46,77 L59,89 L83,65", 10),
    "gift": _solid("M14,42 H56 V60 H14z M72,42 H114 V60 H72z M22,71 H56 V112 H22z M72,71 H106 V112 H72z")
    + _line("M64,36 C50,4 22,16 40,34z M64,36 C78,4 106,16 88,34z", 8),
    "check": _line("M22,68 L50,96 L106,34", 18),
    "lock": _line("M42,56 V40 a22,22 0 0 1 44,0 V56")
    + _solid("M24,56 H104 V102 L94,112 H34 L24,102z M57,86 V100 H71 V86 A12,12 0 1 0 57,86z"),
    "info": _line(_round(64, 64, 49), 10) + _line("M64,60 V90 M64,38 v0.1", 14),
    "music": _solid("M46,26 L106,14 V34 L46,46z" + _round(33, 97, 16) + _round(91, 87, 16))
    + _line("M47,30 V96 M105,20 V86", 8),
    "sound": _solid("M12,48 H34 L64,22 V106 L34,80 H12z") + _line("M82,46 Q94,64 82,82 M98,30 Q124,64 98,98", 10),
    "vibration": _line("M44,16 H84 V112 H44z", 10)
    + _line("M24,38 L12,51 L24,64 L12,77 L24,90 M104,38 L116,51 L104,64 L116,77 L104,90 M60,98 h8", 7),
    "share": _line("M94,28 L32,64 L94,100", 9) + _solid(_round(94, 28, 16) + _round(32, 64, 16) + _round(94, 100, 16)),
    "star": _solid(_closed(star_outline(64, 69, 56, 26))),
    "user": _solid(_round(64, 38, 23) + "M18,112 Q18,74 52,74 H76 Q110,74 110,112z"),
    "exit": _line("M66,18 H20 V110 H66 M54,64 H96") + _solid("M90,40 L118,64 L90,88z"),
    "privacy": _solid("M64,12 L108,28 V62 Q108,98 64,118 Q20,98 20,62 V28z "
                      "M36,64 L57,86 L94,48 L83,37 L57,63 L47,53z"),
    "camera": _solid("M12,36 H38 L48,22 H80 L90,36 H116 V104 H12z" + _round(64, 68, 27) + _round(64, 68, 13)),
    "more_games": _solid("M36,32 H92 Q112,32 118,82 Q120,108 100,100 L82,84 H46 L28,100 Q8,108 10,82 Q16,32 36,32z "
                         "M34,43 v10 h-10 v12 h10 v10 h12 v-10 h10 v-12 h-10 v-10z" + _round(82, 66, 8)
                         + _round(96, 52, 8)),
    "medal": _solid("M28,10 H50 L60,32 L42,40z M100,10 H78 L68,32 L86,40z" + _round(64, 82, 35)
                    + _closed(star_outline(64, 83, 26, 13))),
    "update": _line("M64,16 V60 M18,84 V108 H110 V84", 13) + _solid("M36,54 H92 L64,86z"),
    "clock": _line(_round(64, 64, 49) + "M64,36 V66 L85,78", 11),
    "skull": _solid("M42,14 H86 L110,38 V72 L92,88 V112 H79 V100 H70 V112 H58 V100 H49 V112 H36 V88 L18,72 V38z "
                    "M30,46 V66 L44,74 L58,58z M98,46 V66 L84,74 L70,58z M64,70 L54,88 H74z"),
    "crystal": path("M34,20 H52 L40,48 H10z M76,20 H94 L118,48 H88z M59,20 H69 L81,48 H47z M10,54 H40 L56,110z "
                    "M88,54 H118 L72,110z M47,54 H81 L64,116z", WHITE),
    "arrow_up": _solid("M64,14 L108,64 H80 V112 H48 V64 H20z"),
    "swipe": _line("M26,44 L8,64 L26,84 M102,44 L120,64 L102,84 M10,64 H32 M96,64 H118", 10)
    + _solid(_round(64, 64, 17)),
}


def sprites():
    for name, glyph in GLYPHS.items():
        yield f"Image/Icons/{name}", document(128, 128, glyph)
