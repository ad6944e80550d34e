"""The levels' backdrops: dim and low in contrast, so that nothing in them looks like a target."""

import random
from functools import partial

from brushes import glint, glow, spike_outline
from shapes import arc, between, placed, polar, unit
from sprite import Sprite, element
from tones import (ACID, BLUE, CYAN, GOLD, GREEN, ICE, INK, MAGENTA, ORANGE, RED, TURQUOISE, VIOLET,
                   WHITE, mix)

WIDTH, HEIGHT = 810, 1440
NIGHT = "#060920"


def anywhere(chance):
    return complex(chance.uniform(-0.5, 0.5) * WIDTH, chance.uniform(-0.5, 0.5) * HEIGHT)


def flattened(path, at, squash, tilt):
    """Lays a path on a plane seen at a slant."""
    return placed([complex(point.real, point.imag * squash) for point in path], at, tilt)


def nebula(sprite, chance, tone, second):
    """Glows along a random diagonal, torn into clouds by noise. Noise is slow: one pass only."""
    axis = polar(600, chance.choice((-1, 1)) * chance.uniform(12, 42))
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=0.0045, numOctaves=4,
                    seed=chance.randrange(1000))
    density = element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.1 0 0 0 -0.55")
    tear = element("feComposite", in_="SourceGraphic", operator="in")
    with sprite.group(filter=sprite.filter(noise, density, tear)):
        for share, cloud in ((-0.9, second), (1, tone), (-0.3, tone), (0.35, second)):
            centre = axis * share + anywhere(chance) * 0.45
            glow(sprite, centre, chance.uniform(480, 640), cloud.at(0.33), 0.62)


def stars(sprite, chance, tone):
    for _ in range(460):
        size = chance.random() ** 3
        sprite.circle(anywhere(chance), 0.7 + size, mix(tone.bright, WHITE, chance.random()),
                      opacity=chance.uniform(0.12, 0.4) + 0.2 * size)
    with sprite.group(opacity=0.45):
        for _ in range(7):
            glint(sprite, anywhere(chance), chance.uniform(5, 11))


def planet(sprite, chance, tone, at, radius, rings=None):
    """A banded world lit from the middle of the screen; `rings` is their tilt, if it has any."""
    light = unit(-at - 200j)
    daylight = min(radius * 1.55, 380 + radius * 0.3)

    def draw_rings(start):
        for index in range(14 if rings is not None else 0):
            path = flattened(arc(radius * (1.35 + 0.05 * index), start, start + 180), at, 0.24,
                             rings)
            sprite.line(path, tone.at(0.55), radius * 0.022, stroke_linecap="butt",
                        opacity=(0.2, 0.1, 0.26, 0.16, 0.03)[index % 5])

    sprite.circle(at, radius * 1.2, sprite.radial(at + light * radius * 0.05, radius * 1.14,
                                                  (0.82, tone.base, 0.26), (0.9, tone.base, 0.07),
                                                  (1, tone.base, 0)))
    draw_rings(-90)
    sprite.circle(at, radius, tone.at(0.22))
    with sprite.group(clip_path=sprite.clip(placed(arc(radius, 0, 360), at))):
        tilt = chance.uniform(-30, 30) if rings is None else rings
        for _ in range(46):
            shift = polar(radius * chance.uniform(-0.9, 1.3), tilt)
            band = flattened(arc(radius * 1.2, 90, 270), at + shift, 0.22, tilt)
            sprite.line(band, tone.at(chance.uniform(0.02, 0.48)),
                        radius * chance.uniform(0.01, 0.11),
                        opacity=0.24)
    sprite.circle(at, radius + 0.5, sprite.radial(at + light * radius, daylight,
                                                  (0, INK, 0.15), (0.55, INK, 0.62),
                                                  (1, INK, 0.95)))
    rim = sprite.linear(at + light * radius, at, (0, tone.bright, 0.5), (1, tone.base, 0))
    sprite.circle(at, radius, stroke=rim, stroke_width=2)
    draw_rings(90)


def distant_crystal(sprite, tone, root, tip, width, haze):
    """The nearer it is, the less haze and the darker it stands against the sky."""
    outline = spike_outline(root, tip, width, taper=0.17)
    ridge = between(root, tip, 0.79)
    sprite.polygon(outline,
                   sprite.linear(root, tip, (0, INK), (1, mix(INK, tone.dark, haze * 0.6))))
    sprite.polygon([root, ridge, *outline[2::-1]],
                   sprite.linear(root, tip, (0, tone.base, 0), (1, tone.base, 0.2)))
    edge = sprite.linear(root, tip, (0.2, tone.base, 0), (1, tone.bright, 0.3))
    sprite.line(outline, edge, 1.3)
    sprite.line([outline[1], ridge, outline[3]], edge, 1)


def spires(sprite, chance, tone, side=1):
    """A valley of crystals on the ground, or with `side` -1 hanging from above."""
    glow(sprite, 640j * side, 560, tone.dark, 0.5)
    for haze, height in ((0.9, 620), (0.55, 470), (0.25, 330)):
        for column in range(-5, 6):
            x = column * 82 + chance.uniform(-30, 30)
            length = height * (0.35 + abs(x) / 520) * chance.uniform(0.7, 1.1)
            root = complex(x, 760 * side)
            tip = root + complex(chance.uniform(-0.25, 0.25), -side) * length
            distant_crystal(sprite, tone, root, tip, length * chance.uniform(0.16, 0.24), haze)


def cluster(sprite, chance, tone, at, length):
    """A huge druse that reaches in from beyond the screen's edge."""
    glow(sprite, at, length * 1.3, tone.dark, 0.5)
    for turn in (-62, 60, -40, 38, -19, 21, 0):
        reach = length * (1 - abs(turn) / 150) * chance.uniform(0.6, 1.15)
        tip = placed([unit(-at) * reach], at, turn)[0]
        distant_crystal(sprite, tone, at, tip, reach * 0.19, chance.uniform(0.4, 0.9))


def galaxy(sprite, chance, tone, at, radius, tilt):
    with sprite.group(transform=f"translate({at.real} {at.imag}) rotate({tilt}) scale(1 0.45)"):
        glow(sprite, 0, radius * 1.15, tone.at(0.35), 0.4)
        for step in range(120):
            share = step / 120
            glow(sprite, polar(radius * share, 480 * share + 180 * step), radius * 0.17,
                 tone.base, 0.13 * (1.1 - share))
        glow(sprite, 0, radius * 0.26, tone.at(0.9), 0.45)
    for step in range(900):
        share = chance.random()
        star = polar(radius * share * chance.gauss(1, 0.08), 480 * share + 180 * step)
        sprite.circle(flattened([star], at, 0.45, tilt)[0], chance.uniform(0.5, 1.2), tone.at(0.85),
                      opacity=chance.uniform(0.1, 0.4))


def eclipse(sprite, chance, tone, at, radius):
    reach = radius * 2.6
    rays = sprite.radial(at, reach, (0.35, tone.base, 0.05), (1, tone.base, 0))
    for _ in range(70):
        angle, spread = chance.uniform(0, 360), chance.uniform(2, 9)
        corners = [polar(radius, angle - spread), polar(reach, angle),
                   polar(radius, angle + spread)]
        sprite.polygon(placed(corners, at), rays)
    sprite.circle(at, radius * 2, sprite.radial(at, radius * 2, (0.5, tone.bright, 0.42),
                                                (0.55, tone.base, 0.2), (1, tone.dark, 0)))
    sprite.circle(at + 2 + 2j, radius, mix(INK, tone.shadow, 0.2))


def aurora(sprite, chance, tone, at, tilt):
    """Curtains of thin rays that hang along wavy lines."""
    for fold in range(3):
        phase = chance.uniform(0, 360)
        for x in range(-480, 480, 5):
            wave = polar(55, x * 0.6 + phase).real + polar(16, x * 1.7).real
            foot = placed([complex(x, wave + 150 * fold)], at, tilt)[0]
            top = foot - chance.uniform(170, 260) * 1j
            fade = sprite.linear(foot, top, (0, tone.base, 0), (0.1, tone.base, 0.09 - 0.02 * fold),
                                 (1, tone.dark, 0))
            sprite.line([foot, top], fade, 12)


def belt(sprite, chance, tone, at, tilt):
    """A far stream of rubble."""
    for _ in range(260):
        centre = placed([complex(chance.uniform(-640, 640), chance.gauss(0, 52))], at, tilt)[0]
        size = 1.5 + 15 * chance.random() ** 6
        rock = [centre + polar(size * chance.uniform(0.7, 1.1), 45 * corner) for corner in range(8)]
        sprite.polygon(rock, sprite.linear(centre - size * (1 + 1j), centre + size * 0.5,
                                           (0, tone.at(0.26)), (1, INK)))


# The number in the sprite's name: the sky's hue, its second hue, and what stands in it.
SKIES = {
    1: (BLUE, VIOLET, [partial(planet, at=290 - 330j, radius=190, rings=-20), spires]),
    2: (VIOLET, MAGENTA, [partial(galaxy, at=-70 - 260j, radius=430, tilt=-28)]),
    3: (TURQUOISE, BLUE, [partial(planet, at=-140 + 900j, radius=640),
                          partial(planet, at=270 - 400j, radius=30)]),
    5: (RED, VIOLET, [partial(eclipse, at=-190 - 330j, radius=170), spires]),
    6: (BLUE, TURQUOISE, [partial(aurora, at=-300j, tilt=-14),
                          partial(cluster, at=470 + 640j, length=560)]),
    7: (MAGENTA, BLUE, [partial(planet, at=-300 + 120j, radius=260, rings=24)]),
    8: (GREEN, CYAN, [partial(spires, side=-1), spires]),
    9: (ORANGE, VIOLET, [partial(planet, at=400 - 480j, radius=380),
                         partial(belt, at=120j, tilt=28)]),
    10: (CYAN, VIOLET, [partial(cluster, at=-470 - 480j, length=520),
                        partial(cluster, at=480 + 500j, length=620)]),
    11: (VIOLET, BLUE, [partial(eclipse, at=0 + 560j, radius=330)]),
    12: (GOLD, BLUE, [partial(planet, at=-170 - 360j, radius=170, rings=-32)]),
    13: (BLUE, MAGENTA, [partial(galaxy, at=150 + 120j, radius=520, tilt=52),
                         partial(planet, at=-380 - 560j, radius=190)]),
    14: (GREEN, VIOLET, [partial(aurora, at=-220j, tilt=12),
                         partial(planet, at=1380j, radius=1000)]),
    15: (RED, BLUE, [partial(belt, at=-260j, tilt=-36),
                       partial(cluster, at=-470 + 600j, length=680)]),
    16: (ICE, BLUE, [partial(planet, at=-60 - 860j, radius=560), spires]),
    17: (ACID, CYAN, [partial(planet, at=330 + 260j, radius=280, rings=-38),
                           partial(planet, at=-250 - 420j, radius=34)]),
    18: (MAGENTA, VIOLET, [partial(galaxy, at=120 - 60j, radius=280, tilt=16),
                           partial(spires, side=-1)]),
    19: (CYAN, MAGENTA, [partial(eclipse, at=200 - 280j, radius=210),
                         partial(belt, at=200j, tilt=-18)]),
}


def background(seed, tone, second, features):
    sprite, chance = Sprite(WIDTH, HEIGHT), random.Random(seed)
    sprite.cover(sprite.linear(-720j, 720j, (0, mix(INK, second.shadow, 0.15)),
                               (1, mix(NIGHT, tone.shadow, 0.25))))
    nebula(sprite, chance, tone, second)
    stars(sprite, chance, tone)
    for draw in features:
        draw(sprite, chance, tone)
    sprite.cover(NIGHT, opacity=0.2)
    return sprite


for number, sky in SKIES.items():
    background(number, *sky).save(f"Image/Backgrounds/12_background_{number}")
