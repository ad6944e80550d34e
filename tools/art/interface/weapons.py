"""The garage's weapon portraits. Each is drawn upright about its pivot and stands on the same mount."""

from .parts import *

SIZE = 512
PIVOT = 330  # height of a gun's pivot in the picture
ARMOUR = "#d7e3fa"


def _base(colour):
    return [plates(points("70,446 140,446 172,476 172,490 70,490"), GUNMETAL), tube(0, 420, 170, 30, STEEL),
            plate(symmetric("96,442 120,466 112,492"), STEEL, 7), neon("M-66,468 H66", colour, 6),
            mirrored(neon("M134,474 h16", colour, 4))]


def _turret(colour, turn, *gun):
    """A gun swung by `turn` degrees on a yoke."""
    yoke = plate(symmetric("20,-38 40,-16 62,96"), GUNMETAL, 7)
    return [aura(256, 256, 256, colour, 0.4), placed(256, 0, *_base(colour)), placed(226, PIVOT, *gun, turn=turn),
            placed(226, PIVOT, placed(0, 0, yoke), path("M-24,56 h48 M-28,72 h56", stroke=INK, stroke_width=6),
                   lamp(0, 0, 18, colour))]


def _tower(colour, *parts):
    return [aura(256, 240, 240, colour, 0.45), placed(256, 0, *parts, *_base(colour))]


def _vents(x, top, count, width):
    return path("".join(f"M{x - width / 2},{top + 13 * i} h{width}" for i in range(count)), stroke=INK, stroke_width=5)


def primary(colour):
    return _turret(
        colour, 42, plates(points("50,-70 104,-6 112,70 84,44 50,40"), colour, 7), tube(0, 50, 70, 40, GUNMETAL),
        tube(0, -270, 46, 190, STEEL), neon("M0,-250 V-130", CYAN, 9),
        plates(points("20,-224 44,-196 54,-100 20,-100"), ARMOUR), block(0, -290, 76, 50, colour, 13, 7),
        tube(0, -302, 46, 14, SILVER), _vents(0, -271, 2, 36),
        plate(symmetric("40,-136 72,-84 72,36 48,64"), ARMOUR, 11), plate(symmetric("24,-118 44,-78 44,40"), colour),
        shard(0, -76, 66, CYAN), sparkle(0, -322, 44, CYAN))


def gatling(colour):
    belt = [placed(*polar(96, 248 - 15 * i, 4, 16), tube(0, -22, 20, 46, GOLD, 9), turn=68 - 15 * i) for i in range(6)]
    barrels = [tube(x, top, 27, 220, SILVER) for x, top in ((-40, -296), (40, -296), (-14, -306), (14, -306))]
    return _turret(
        colour, 50, *belt, *barrels, tube(0, -276, 122, 28, colour), tube(0, -204, 122, 20, GUNMETAL),
        neon("M-52,-194 H52", colour), tube(0, -144, 132, 56, GUNMETAL, 10), _vents(0, -130, 2, 90),
        block(-80, -72, 44, 92, STEEL), plate(symmetric("60,-104 76,-84 76,40 50,70"), colour, 11),
        block(0, -84, 92, 40, ARMOUR), neon("M-26,-64 H26", colour), sparkle(-14, -318, 34, colour),
        sparkle(32, -310, 20, colour))


def launcher(colour):
    def rocket(x, top):
        nose = f"M{x - 23},{top + 62} Q{x - 23},{top + 24} {x},{top} Q{x + 23},{top + 24} {x + 23},{top + 62}z"
        return (tube(x, top + 58, 46, 90, ARMOUR) + path(nose, rounded(colour), stroke=INK, stroke_width=4)
                + tube(x, top + 74, 46, 9, colour, 0))

    return _turret(
        colour, 44, *(tube(x, 30, 44, 40, GUNMETAL) for x in (-58, 0, 58)), rocket(-60, -268), rocket(60, -268),
        rocket(0, -306), tube(-116, -70, 14, 60, SILVER), block(-104, -30, 44, 50, STEEL), lamp(-116, -84, 15, colour),
        block(0, -160, 190, 208, ARMOUR, 22, 11), block(0, -172, 204, 40, GUNMETAL), neon("M-78,-152 H78", colour),
        plate(symmetric("0,-120 70,-84 70,-56 0,-92"), colour, 4), _vents(-60, -26, 4, 30), _vents(60, -26, 4, 30))


def mortar(colour):
    return _turret(
        colour, 26, ball(0, -6, 88, GUNMETAL), plates(points("70,-120 108,-100 108,10 70,34"), STEEL),
        mirrored(neon("M94,-84 V0", colour)), aura(0, -230, 110, ORANGE, 0.9),
        plate(symmetric("86,-184 72,-20"), STEEL, 4, rounded(STEEL)), tube(0, -112, 172, 30, colour),
        path("".join(f"M{x},-86 l16,-22" for x in range(-72, 70, 32)), stroke=INK, stroke_width=9),
        tube(0, -52, 162, 18, SILVER), *(neon(f"M{x},-154 v24", ORANGE, 7) for x in (-48, -16, 16, 48)),
        tube(0, -204, 200, 40, colour, 10), ellipse(0, -204, 99, 26, sheen(SILVER), stroke=INK, stroke_width=4),
        ellipse(0, -204, 78, 17, radial((0, WHITE), (0.5, ORANGE), (1, "#40100a"))),
        neon("M-22,-212 v-26 M0,-208 v-26 M22,-212 v-26", ORANGE, 4), ball(0, -274, 38, STEEL),
        neon("M-36,-272 Q0,-252 36,-272", colour, 6))


def _windings(top, count, width, growth, colour):
    """A stack of coil rings, each `growth` wider than the one above."""
    return "".join(tube(0, top + 32 * i, width + growth * i, 22, colour, 11) for i in range(count))


def fan_coil(colour):
    bolts = "M40,128 L92,108 L100,132 L160,88 L168,110 L222,70 M28,104 L56,70 L78,82 L112,26 M160,88 L158,56 L182,36"
    return _tower(
        colour, mirrored(neon(bolts, colour, 7)), neon("M0,100 L-14,62 L12,52 L0,18", colour, 7),
        plates(points("60,424 84,330 116,280 112,356 100,424"), ARMOUR), tube(0, 180, 44, 220, STEEL),
        neon("M0,220 V380", colour, 9), _windings(236, 5, 78, 17, colour), plate(symmetric("58,390 80,424"), GUNMETAL),
        tube(0, 190, 168, 32, SILVER, 16), ball(0, 142, 54, colour), aura(0, 142, 96, shade(colour, 0.5), 0.7))


def slowing_coil(colour):
    prong = points("26,300 104,252 124,170 96,96 62,56 124,80 168,164 146,276 50,346")
    return _tower(
        colour, *(circle(0, 172, radius, stroke=colour, stroke_width=5, opacity=opacity)
                  for radius, opacity in ((66, 0.9), (88, 0.55), (148, 0.3))),
        mirrored(neon("M30,160 L62,142 L74,172 L122,168", colour, 6)), plates(prong, ARMOUR, 8),
        mirrored(neon("M122,104 L146,166 L128,256", colour, 7)), tube(0, 290, 70, 140, GUNMETAL),
        _windings(330, 3, 128, 0, colour), plate(symmetric("34,262 64,292 48,326"), STEEL, 7), lamp(0, 296, 11, colour),
        plate([polar(48, 60 * i, 0, 172) for i in range(6)], colour, 20), sparkle(0, 172, 56, GOLD))


def acid_coil(colour):
    hose = "M60,392 H112 Q136,392 136,366 V250 Q136,216 84,216"
    bubbles = ((-28, 330, 13), (22, 296, 17), (-12, 268, 8), (34, 350, 8))
    return _tower(
        colour, mirrored(path(hose, stroke=INK, stroke_width=26), path(hose, stroke=STEEL, stroke_width=18)),
        *(tube(x, 268, 46, 92, colour, 14) + tube(x, 258, 52, 20, SILVER) + tube(x, 348, 52, 20, SILVER)
          for x in (-136, 136)),
        tube(0, 210, 148, 190, "#17484a", 20), tube(0, 250, 140, 146, colour, 10), aura(0, 320, 90, WHITE, 0.45),
        *(circle(x, y, r, WHITE, fill_opacity=0.35, stroke=WHITE, stroke_width=2.5) for x, y, r in bubbles),
        block(0, 384, 180, 40, GUNMETAL), tube(0, 110, 28, 90, STEEL), _windings(128, 2, 64, 34, colour),
        plates(points("60,196 88,140 84,84 112,140 92,210"), ARMOUR, 5), block(0, 190, 186, 42, ARMOUR, 14, 7),
        neon("M-56,211 H56", colour), mirrored(neon("M12,76 L44,58 L54,86 L84,84 L120,50 L132,70 L168,44", colour, 6)),
        shard(0, 70, 96, colour), aura(0, 66, 60, colour))


def rail(colour):
    return _turret(
        colour, 42, *(tube(0, top, 100, 16, GUNMETAL) for top in (-250, -208, -166)), neon("M0,-100 V-372", colour, 13),
        plates(points("15,-330 38,-290 42,-140 62,-110 62,-70 15,-70"), ARMOUR),
        mirrored(neon("M29,-270 V-150", colour, 4)), plates(points("44,-40 82,10 82,96 44,56"), colour),
        plate(symmetric("34,-116 56,-80 56,50 30,84"), STEEL, 9),
        *(tube(0, top, 84, 13, colour, 6) for top in (-92, -74, -56)), sparkle(0, -340, 46, colour))


WEAPONS = {
    "PRIMARY": (primary, BLUE),
    "BULLET": (gatling, "#9a4df5"),
    "ROCKET": (launcher, RED),
    "MORTIRA": (mortar, GOLD),
    "TESLA": (fan_coil, "#c65cff"),
    "TESLA_O": (slowing_coil, ORANGE),
    "TESLA_G": (acid_coil, "#6bea35"),
    "RAIL": (rail, CYAN),
}


def _greyed(picture):
    cold_grey = "0.14 0.3 0.06 0 0.02  0.15 0.32 0.06 0 0.03  0.17 0.36 0.07 0 0.07  0 0 0 1 0"
    return (tag("filter", tag("feColorMatrix", values=cold_grey), id="grey", color_interpolation_filters="sRGB")
            + group(*picture, filter="url(#grey)"))


def sprites():
    for name, (draw, colour) in WEAPONS.items():
        picture = draw(colour)
        yield f"Image/Weapons/{name}", document(SIZE, SIZE, *picture)
        yield f"Image/Weapons/{name}_disabled", document(SIZE, SIZE, _greyed(picture))
