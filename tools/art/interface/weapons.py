"""The garage's weapon portraits: guns, drawn upright and swung on a yoke, and coils, all on one base."""

from contextlib import contextmanager

from brushes import aura, glint, glow, jewel, lamp, neon, plate
from shapes import placed, points, polar, ring, symmetric
from sprite import element
from tones import ACID, BLUE, CYAN, GOLD, INK, MAGENTA, ORANGE, PEARL, RED, STEEL, TURQUOISE, VIOLET, WHITE

from .parts import ball, block, drawn, each_side, lens, moved, oval, plates, shard, tube, turned

SIZE = 512
PIVOT = -30 + 74j
COLD_GREY = "0.17 0.36 0.07 0 0.04  0.18 0.38 0.07 0 0.05  0.2 0.42 0.08 0 0.1  0 0 0 1 0"


def _base(sprite, tone):
    plates(sprite, "70,190 140,190 172,220 172,234 70,234", STEEL)
    tube(sprite, 164j, 190, 30, STEEL)
    plate(sprite, symmetric("96,186 120,210 112,236"), STEEL, 7, 0.62)
    for light in ("-66,212 66,212", "134,218 150,218", "-134,218 -150,218"):
        neon(sprite, points(light), tone, 5)


@contextmanager
def _swung(sprite, tone, angle):
    """The gun drawn inside points up from its pivot at the origin."""
    with moved(sprite, PIVOT, angle):
        yield
    with moved(sprite, PIVOT):
        plate(sprite, symmetric("20,-38 40,-16 60,94"), STEEL, 7, 0.55)
        _vents(sprite, 54j, 2, 50)
        lens(sprite, 0, 18, tone)


def _vents(sprite, top, count, width):
    for index in range(count):
        sprite.line(placed([-width / 2, width / 2], top + 13j * index), INK, 5)


def _windings(sprite, top, count, width, growth, tone):
    """A stack of coil rings, each `growth` wider than the one above."""
    for index in range(count):
        tube(sprite, top + 32j * index, width + growth * index, 22, tone, 7)


def _lightning(sprite, tone, *bolts):
    for _ in each_side(sprite):
        for bolt in bolts:
            neon(sprite, points(bolt), tone, 6)


def cannon(sprite, tone):
    with _swung(sprite, tone, 42):
        plates(sprite, "50,-70 104,-6 112,60 84,40 50,40", tone, 7)
        tube(sprite, 50j, 70, 40, STEEL)
        tube(sprite, -270j, 46, 190, STEEL)
        neon(sprite, [-250j, -130j], CYAN, 9)
        plates(sprite, "20,-224 44,-196 54,-100 20,-100", PEARL, 6, 0.68)
        block(sprite, -290j, 76, 50, tone, 13, 7)
        tube(sprite, -302j, 46, 14, PEARL)
        _vents(sprite, -271j, 2, 36)
        plate(sprite, symmetric("40,-136 72,-84 72,36 48,64"), PEARL, 11, 0.68)
        plate(sprite, symmetric("24,-118 44,-78 44,40"), tone, 6, 0.42)
        shard(sprite, -76j, 66, CYAN)
        glow(sprite, -318j, 48, CYAN.base)
        glint(sprite, -318j, 40)


def gatling(sprite, tone):
    with _swung(sprite, tone, 50):
        for angle in range(248, 160, -15):
            with moved(sprite, 4 + 16j + polar(96, angle), angle):
                turned(sprite, symmetric("0,-28 10,-10 10,24"), GOLD)
        for muzzle in points("-40,-296 40,-296 -14,-306 14,-306"):
            tube(sprite, muzzle, 27, 220, PEARL)
        tube(sprite, -276j, 122, 28, tone)
        tube(sprite, -204j, 122, 20, STEEL)
        neon(sprite, points("-52,-194 52,-194"), tone, 5)
        tube(sprite, -144j, 132, 56, STEEL, 8)
        _vents(sprite, -130j, 2, 90)
        block(sprite, -80 - 72j, 44, 92, STEEL)
        plate(sprite, symmetric("60,-104 76,-84 76,40 50,70"), tone, 11)
        block(sprite, -84j, 92, 40, STEEL, level=0.4)
        neon(sprite, points("-26,-64 26,-64"), tone, 7)
        glow(sprite, -310j, 44, tone.base)
        glint(sprite, -14 - 318j, 34)


def launcher(sprite, tone):
    with _swung(sprite, tone, 44):
        for tip in points("-62,-268 62,-268 0,-312"):
            tube(sprite, tip.real + 30j, 44, 40, STEEL)
            plate(sprite, placed(symmetric("20,74 38,104 38,150"), tip), tone, 3)
            tube(sprite, tip + 48j, 44, 104, PEARL)
            turned(sprite, placed(symmetric("0,0 11,14 19,32 22,50"), tip), tone)
            tube(sprite, tip + 62j, 44, 8, STEEL, 1)
        tube(sprite, -116 - 70j, 14, 60, PEARL)
        block(sprite, -104 - 30j, 44, 50, STEEL)
        lens(sprite, -116 - 84j, 15, tone)
        block(sprite, -150j, 190, 198, PEARL, 22, 11, 0.62)
        block(sprite, -164j, 212, 36, STEEL)
        neon(sprite, points("-80,-146 80,-146"), tone, 5)
        plate(sprite, symmetric("0,-118 70,-82 70,-54 0,-90"), tone, 4)
        for x in (-60, 60):
            _vents(sprite, x - 26j, 4, 30)


def mortar(sprite, tone):
    with _swung(sprite, tone, 26):
        ball(sprite, -6j, 88, STEEL)
        plates(sprite, "70,-120 108,-100 108,10 70,34", STEEL, 6, 0.62)
        for _ in each_side(sprite):
            neon(sprite, points("94,-84 94,0"), tone, 5)
        turned(sprite, symmetric("86,-184 72,-20"), STEEL)
        tube(sprite, -112j, 172, 30, tone)
        for x in range(-72, 70, 32):
            sprite.polygon(placed(points("-6,0 8,-28 22,-28 8,0"), x - 83j), INK)
        tube(sprite, -52j, 162, 18, PEARL)
        for x in (-48, -16, 16, 48):
            neon(sprite, [x - 152j, x - 128j], ORANGE, 7)
        tube(sprite, -204j, 200, 40, tone, 8)
        sprite.polygon(oval(-204j, 99, 26), PEARL.base, stroke=INK, stroke_width=3)
        fire = sprite.radial(-204j, 78, (0, WHITE), (0.5, ORANGE.base), (1, ORANGE.shadow))
        sprite.polygon(oval(-204j, 78, 17), fire)
        glow(sprite, -236j, 90, ORANGE.base, 0.9)
        sprite.polygon(symmetric("34,-270 20,-214 12,-226 0,-200"), GOLD.bright, opacity=0.85)
        ball(sprite, -274j, 38, STEEL)
        neon(sprite, oval(-274j, 36, 11, 90, 270), ORANGE, 6)


def fan_coil(sprite, tone):
    _lightning(sprite, MAGENTA, "40,-128 92,-148 100,-124 160,-168 168,-146 222,-186",
               "28,-152 56,-186 78,-174 112,-230", "160,-168 158,-200 182,-220")
    neon(sprite, points("0,-156 -14,-194 12,-204 0,-236"), MAGENTA, 6)
    plates(sprite, "60,168 84,74 126,10 122,100 100,168", PEARL, 6, 0.62)
    tube(sprite, -76j, 44, 220, STEEL)
    neon(sprite, [-36j, 124j], MAGENTA, 9)
    _windings(sprite, -20j, 5, 78, 17, tone)
    plate(sprite, symmetric("58,134 80,168"), STEEL)
    plates(sprite, "50,-60 74,-104 72,-140 100,-102 84,-44", PEARL, 4, 0.62)
    tube(sprite, -66j, 168, 32, PEARL, 10)
    glow(sprite, -116j, 120, MAGENTA.base)
    jewel(sprite, placed(ring(8, 56, start=22.5), -118j), tone)
    lamp(sprite, -118j, 20, MAGENTA)


def slowing_coil(sprite, tone):
    for radius, opacity in ((66, 0.9), (88, 0.55), (148, 0.3)):
        sprite.circle(-84j, radius, stroke=tone.base, stroke_width=5, opacity=opacity)
    _lightning(sprite, tone, "30,-96 62,-114 74,-84 122,-88")
    plates(sprite, "26,44 104,-4 124,-86 96,-160 62,-200 124,-176 168,-92 146,20 50,90", PEARL, 8, 0.55)
    for _ in each_side(sprite):
        sprite.line(points("122,-152 146,-90 128,0"), STEEL.dark, 14)
        neon(sprite, points("122,-152 146,-90 128,0"), tone, 7)
    tube(sprite, 34j, 70, 140, STEEL)
    _windings(sprite, 74j, 3, 128, 0, tone)
    plate(sprite, symmetric("34,6 64,36 48,70"), STEEL, 7, 0.6)
    lens(sprite, 40j, 11, tone)
    jewel(sprite, placed(ring(6, 48), -84j), tone)
    glint(sprite, -84j, 52)


def acid_coil(sprite, tone):
    hose = points("60,136 116,136 136,116 136,-14 110,-40 84,-40")
    for _ in each_side(sprite):
        sprite.line(hose, INK, 25)
        sprite.line(hose, STEEL.bright, 18)
    for x in (-136, 136):
        tube(sprite, x + 12j, 46, 92, tone)
        tube(sprite, x + 2j, 52, 20, PEARL)
        tube(sprite, x + 92j, 52, 20, PEARL)
    tube(sprite, -46j, 148, 190, STEEL)
    tube(sprite, -6j, 140, 146, tone)
    glow(sprite, 64j, 90, WHITE, 0.5)
    for bubble in ((-28 + 74j, 13), (22 + 40j, 17), (-12 + 12j, 8), (34 + 94j, 8)):
        sprite.circle(*bubble, WHITE, fill_opacity=0.35, stroke=WHITE, stroke_width=2.5)
    block(sprite, 128j, 180, 40, STEEL)
    tube(sprite, -146j, 28, 90, STEEL)
    _windings(sprite, -128j, 2, 64, 34, tone)
    plates(sprite, "60,-60 88,-116 84,-172 112,-116 92,-46", PEARL, 5, 0.62)
    block(sprite, -66j, 186, 42, STEEL, 14, 7, 0.62)
    neon(sprite, points("-56,-45 56,-45"), tone, 6)
    _lightning(sprite, tone, "12,-180 44,-198 54,-170 84,-172 120,-206 132,-186 168,-212")
    glow(sprite, -186j, 66, tone.base)
    shard(sprite, -186j, 96, tone)


def rail(sprite, tone):
    with _swung(sprite, tone, 42):
        for top in (-250j, -208j, -166j):
            tube(sprite, top, 104, 18, tone)
        neon(sprite, [-100j, -366j], tone, 13)
        plates(sprite, "15,-330 38,-290 42,-140 62,-110 62,-70 15,-70", PEARL, 6, 0.5)
        for x in (-29, 29):
            sprite.line([x - 270j, x - 150j], tone.dark, 5)
        plates(sprite, "44,-40 82,10 82,80 44,56", tone)
        plate(sprite, symmetric("34,-116 56,-80 56,50 30,84"), PEARL, 9, 0.55)
        for top in (-92j, -74j, -56j):
            tube(sprite, top, 84, 13, tone)
        glint(sprite, -340j, 46)


WEAPONS = {
    "PRIMARY": (cannon, BLUE),
    "BULLET": (gatling, VIOLET),
    "ROCKET": (launcher, RED),
    "MORTIRA": (mortar, GOLD),
    "TESLA": (fan_coil, VIOLET),
    "TESLA_O": (slowing_coil, ORANGE),
    "TESLA_G": (acid_coil, ACID),
    "RAIL": (rail, TURQUOISE),
}


def _portrait(sprite, draw, tone):
    glow(sprite, 0, SIZE / 2, tone.base, 0.4)
    with aura(sprite, tone.base, 6, 0.6):
        draw(sprite, tone)
        _base(sprite, tone)


def _greyed(sprite, draw, tone):
    with sprite.group(filter=sprite.filter(element("feColorMatrix", values=COLD_GREY))):
        _portrait(sprite, draw, tone)


def sprites():
    for name, weapon in WEAPONS.items():
        yield f"Image/Weapons/{name}", drawn(SIZE, _portrait, *weapon)
        yield f"Image/Weapons/{name}_disabled", drawn(SIZE, _greyed, *weapon)
