"""Panels, buttons and the other pieces that every screen is assembled from."""

import random

from brushes import aura, glow, lit, neon, plate
from shapes import around, box, edges, inset, outward, placed, points, polar, ring, symmetric
from tones import BLUE, CYAN, GOLD, GREEN, INK, PEARL, RED, VIOLET, WHITE, Tone

from .parts import block, downward, drawn, each_side, plates, shard, tube

SLICE = 144  # a nine-slice sprite's side; its corners stay inside the outer 48 pixels
BAR = 48

NAVY = Tone("#070a1c #121a45 #24337a #4560bd #b4c6ff")
SLATE = Tone("#12141f #282c3d #434a61 #6d7693 #b4bbd1")
AMBER = Tone("#4a1c02 #b3560a #f79c11 #ffd257 #fffbe0")
GREY = Tone("#383838 #8c8c8c #cfcfcf #f2f2f2 #ffffff")  # takes any tint


def _frame(half, cut, minor, lip=0):
    """A square cut deeply at the top left and bottom right; `lip` raises its bottom edge."""
    low = half - lip
    return [complex(x, y) for x, y in (
        (cut - half, -half), (half - minor, -half), (half, minor - half), (half, low - cut),
        (half - cut, low), (minor - half, low), (-half, low - minor), (-half, cut - half))]


def _rim(sprite, outline, depth, tone, level, contrast):
    """A bevel in flat colours, which stretch without a seam."""
    for (a, b), (c, d) in zip(edges(outline), edges(inset(outline, depth))):
        colour = tone.at(level + contrast * lit(outward(a, b)))
        sprite.polygon([a, b, d, c], colour, stroke=colour, stroke_width=0.5)


def _edge(sprite, outline, tone, glowing, width=3):
    with aura(sprite, tone.base, 3, 1 if glowing else 0):
        sprite.polygon(outline, stroke=tone.at(0.68 if glowing else 0.64), stroke_width=width)


def _brackets(sprite, colour):
    for angle in (0, 180):
        bracket = points("-68,-26 -68,-41 -41,-68 -26,-68 -32,-61 -38,-61 -61,-38 -61,-32")
        sprite.polygon(placed(bracket, angle=angle), colour)


def panel(sprite):
    outline = _frame(64, 26, 14)
    sprite.polygon(outline, downward(sprite, outline, NAVY.at(0.35), NAVY.at(0.16)))
    _rim(sprite, outline, 9, BLUE, 0.14, 0.1)
    sprite.polygon(inset(outline, 9), stroke=INK, stroke_width=2)
    _edge(sprite, outline, CYAN, True)
    _brackets(sprite, CYAN.at(0.92))


def card(sprite, tone, glowing, top, bottom):
    outline = _frame(66, 22, 9)
    sprite.polygon(outline, downward(sprite, outline, top, bottom))
    sprite.polygon(inset(outline, 4), stroke=tone.base, stroke_width=6, opacity=0.25)
    _edge(sprite, outline, tone, glowing, 2.5)
    for angle in (0, 180):
        corner = placed(points("-66,-34 -66,-44 -44,-66 -34,-66"), angle=angle)
        sprite.line(corner, tone.at(0.95 if glowing else 0.8), 4)


def well(sprite, outline):
    sprite.polygon(outline, downward(sprite, outline, INK, NAVY.at(0.12)), opacity=0.92)
    sprite.polygon(outline, stroke=downward(sprite, outline, NAVY.at(0.4), NAVY.at(0.64)), stroke_width=3)


def bar_fill(sprite):
    outline = _frame(20, 10, 3)
    sprite.polygon(outline, downward(sprite, outline, WHITE, WHITE, GREY.base, GREY.at(0.65)))


def button(sprite, tone, glowing):
    with aura(sprite, tone.base, 3, 0.9 if glowing else 0):
        sprite.polygon(_frame(65, 24, 11), tone.at(0.14), stroke=INK, stroke_width=3)
    top = _frame(65, 24, 11, lip=10)
    levels = ((0, 0.6), (0.48, 0.48), (0.5, 0.41), (1, 0.45))
    sprite.polygon(top, sprite.linear(-65j, 55j, *((at, tone.at(level)) for at, level in levels)))
    _rim(sprite, top, 8, tone, 0.52, 0.24)
    sprite.polygon(points("-57,-38 -38,-57 -26,-57 -57,-26"), tone.light, opacity=0.25)
    sprite.polygon(top, stroke=downward(sprite, top, tone.at(0.95), tone.at(0.6)), stroke_width=2)


def tab(sprite, tone, active, top, bottom):
    outline = symmetric("42,-65 66,-41 66,66")
    sprite.polygon(outline, downward(sprite, outline, top, bottom))
    _edge(sprite, outline, tone, active)
    if active:
        sprite.polygon(symmetric("66,57 66,66"), tone.at(0.85))


def border(sprite, tone, glowing):
    _edge(sprite, _frame(64, 25, 10), tone, glowing, 4 if glowing else 3)
    _brackets(sprite, tone.at(0.88 if glowing else 0.75))


def round_button(sprite):
    outline = ring(8, 74, start=22.5)
    sprite.polygon(outline, sprite.radial(-30j, 100, (0, BLUE.at(0.3)), (1, NAVY.dark)))
    _rim(sprite, outline, 10, BLUE, 0.24, 0.2)
    _edge(sprite, outline, CYAN, True)


def rays(sprite):
    fill = sprite.radial(0, 384, (0, WHITE), (0.4, WHITE, 0.45), (1, WHITE, 0))
    for index, angle in enumerate(around(20)):
        spread = 2.2 if index % 2 else 5
        sprite.polygon([0, polar(400, angle - spread), polar(400, angle + spread)], fill)
    glow(sprite, 0, 220, WHITE, 0.6)


def divider(sprite):
    fill = sprite.linear(-360, 360, (0, CYAN.base, 0), (0.5, CYAN.bright), (1, CYAN.base, 0))
    sprite.polygon(symmetric("360,-2 360,2"), fill)
    plate(sprite, symmetric("0,-10 18,0 0,10"), CYAN, 5, 0.65)


def ribbon(sprite):
    plates(sprite, "300,-44 444,-44 412,18 444,82 300,82", GREY, 8, 0.38)
    band = symmetric("345,-72 380,-4 345,64 40,64 0,80")
    plate(sprite, band, GREY, 11, 0.6)
    sprite.polygon(symmetric("339,-61 367,-4"), WHITE, opacity=0.4)
    sprite.polygon(band, stroke=WHITE, stroke_width=3)
    for _ in each_side(sprite):
        sprite.polygon(points("318,-46 330,-46 352,-4 330,38 318,38 338,-4"), GREY.at(0.3))


def badge(sprite):
    with aura(sprite, RED.base, 3, 1):
        fill = sprite.linear(-22j, 22j, (0, RED.at(0.62)), (1, RED.at(0.4)))
        sprite.circle(0, 22, fill, stroke=WHITE, stroke_width=4)


def medal(sprite):
    """A gold medal on the two tails of its ribbon, for a place on a board; the place is written on its face."""
    for side in (-1, 1):
        tail = [complex(side * x, y) for x, y in ((4, 8), (26, 2), (40, 50), (27, 42), (18, 54))]
        sprite.polygon(tail, sprite.linear(0, 54j, (0, RED.at(0.55)), (1, RED.at(0.4))), stroke=INK, stroke_width=3)
    with aura(sprite, GOLD.base, 3, 1):
        face = sprite.linear(-46j, 30j, (0, GOLD.at(0.84)), (0.55, GOLD.at(0.68)), (1, GOLD.at(0.5)))
        sprite.circle(-8j, 38, face, stroke=INK, stroke_width=3)
    sprite.circle(-8j, 31, stroke=GOLD.at(0.96), stroke_width=3)


def backdrop(sprite):
    """A hangar's window on space: quiet in the middle, where the panels go."""
    sprite.cover(sprite.linear(-720j, 400j, (0, "#070a20"), (0.65, "#0e1440"), (1, "#1a1a55")))
    glow(sprite, -275 - 340j, 480, VIOLET.base, 0.2)
    glow(sprite, 315 + 40j, 520, BLUE.base, 0.22)
    dice = random.Random(7)
    for _ in range(190):
        sprite.circle(complex(dice.uniform(-405, 405), dice.uniform(-720, 400)), dice.uniform(0.6, 1.7),
                      PEARL.bright, opacity=dice.uniform(0.15, 0.7))
    with sprite.group(opacity=0.2):
        for drifting in ((-285 - 390j, 90, VIOLET, -25), (285 - 470j, 60, CYAN, 30),
                         (295, 120, BLUE, 18), (-265 + 120j, 56, CYAN, -40)):
            shard(sprite, *drifting)
    with aura(sprite, BLUE.base, 22, 0.7):
        sprite.circle(1180j, 900, "#0b1238", stroke=CYAN.dark, stroke_width=2)
    deck = symmetric("405,410 405,720")
    sprite.polygon(deck, downward(sprite, deck, NAVY.dark, NAVY.shadow))
    with sprite.group(opacity=0.22):
        for index in range(-7, 8):
            sprite.line([index * 60 + 410j, index * 210 + 720j], BLUE.base, 1.5)
        for index in range(6):
            sprite.line(placed([-405, 405], (410 + 9 * index ** 2) * 1j), BLUE.base, 1.5)
    strut = points("410,-725 250,-725 290,-684 340,-684 384,-630 384,-300 394,-284 394,80 378,104 "
                   "378,340 330,410 410,470")
    for _ in each_side(sprite):
        sprite.polygon(strut, NAVY.at(0.08), stroke=NAVY.at(0.45), stroke_width=3)
        with sprite.group(opacity=0.5):
            neon(sprite, points("395,-590 395,-340"), CYAN, 3)
            neon(sprite, points("391,140 391,310"), CYAN, 3)


def switch(sprite, on):
    track = box(-94, -40, 94, 40, 22)
    tone = GREEN if on else SLATE
    sprite.polygon(track, downward(sprite, track, tone.at(0.15), tone.at(0.42 if on else 0.25)))
    _edge(sprite, track, tone, on)
    if on:
        sprite.line(points("-62,1 -49,14 -25,-13"), WHITE, 9)
    else:
        sprite.circle(44, 14, stroke=SLATE.bright, stroke_width=7)
    knob = 48 if on else -48
    block(sprite, knob - 46j, 92, 92, PEARL, 25, 11, 0.72 if on else 0.36)
    plate(sprite, placed(ring(4, 18), knob), tone, 7, 0.55)


def spinner(sprite):
    for index, angle in enumerate(around(12)):
        sprite.polygon(placed(symmetric("0,-60 8,-46 0,-28"), angle=angle), WHITE, opacity=(index + 1) / 12)


def hand(sprite):
    """The fingertip is 24 pixels left of the centre and 98 above it."""
    glove = ("M-42,-80 a18,18 0 0 1 36,0 v54 a16,16 0 0 1 32,6 a15,15 0 0 1 30,9 a14,14 0 0 1 28,9 v34 "
             "q0,26 -16,50 h-90 q-18,-14 -34,-36 l-28,-36 c-12,-18 10,-36 26,-20 l16,18z")
    sprite.circle(-24 - 84j, 36, stroke=CYAN.bright, stroke_width=4, opacity=0.8)
    with aura(sprite, CYAN.base, 6, 1):
        sprite.path(glove, sprite.linear(-40j, 70 + 80j, (0, WHITE), (1, PEARL.base)), stroke=INK, stroke_width=7)
        sprite.path("M-6,-26 v28 M26,-20 v26 M56,-11 v22 M-42,8 v14", stroke=PEARL.dark, stroke_width=5)
        tube(sprite, 23 + 78j, 108, 36, BLUE, 8)


BUTTONS = {"green": (GREEN, True), "blue": (BLUE, True), "gold": (AMBER, True), "violet": (VIOLET, True),
           "red": (RED, True), "dark": (NAVY, False), "disabled": (SLATE, False)}

PIECES = {
    "panel": (SLICE, panel),
    "card": (SLICE, card, NAVY, False, NAVY.at(0.46), NAVY.at(0.32)),
    "card_active": (SLICE, card, CYAN, True, CYAN.at(0.2), BLUE.at(0.1)),
    "card_gold": (SLICE, card, GOLD, True, AMBER.at(0.17), "#3d2026"),
    "well": (SLICE, well, _frame(69, 18, 8)),
    "pill": (SLICE, well, _frame(69, 36, 36)),
    "tab_active": (SLICE, tab, CYAN, True, BLUE.base, BLUE.at(0.2)),
    "tab_inactive": (SLICE, tab, NAVY, False, NAVY.at(0.36), NAVY.at(0.18)),
    "border_default": (SLICE, border, NAVY, False),
    "border_use": (SLICE, border, CYAN, True),
    "border_used": (SLICE, border, GREEN, True),
    "border_locked": (SLICE, border, SLATE, False),
    **{f"button_{name}": (SLICE, button, *look) for name, look in BUTTONS.items()},
    "bar_track": (BAR, well, _frame(22, 11, 4)),
    "bar_fill": (BAR, bar_fill),
    "round_button": (160, round_button),
    "ring": (256, lambda sprite: sprite.circle(0, 114, stroke=WHITE, stroke_width=24)),
    "disc": (256, lambda sprite: sprite.circle(0, 126, WHITE)),
    "glow": (256, glow, 0, 128, WHITE),
    "rays": (768, rays),
    "divider": ((720, 24), divider),
    "ribbon": ((900, 200), ribbon),
    "badge": (64, badge),
    "medal": (112, medal),
    "fade": ((16, 256), lambda sprite: sprite.cover(sprite.linear(-128j, 128j, (0, WHITE), (1, WHITE, 0)))),
    "backdrop": ((810, 1440), backdrop),
    "switch_on": ((200, 104), switch, True),
    "switch_off": ((200, 104), switch, False),
    "spinner": (128, spinner),
    "hand": (256, hand),
}


def sprites():
    for name, recipe in PIECES.items():
        yield f"Image/Kit/{name}", drawn(*recipe)
