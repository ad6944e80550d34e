"""Panels, buttons and the other pieces that every screen is assembled from."""

import random

from .parts import *

SLICE = 144  # a nine-slice sprite's side; its corners stay inside the outer 48 pixels
GREY = "#59627f"
BUTTONS = {"green": "#1fc653", "blue": "#1690f0", "gold": "#f7a311", "violet": "#9445f5", "red": "#ee3050",
           "dark": "#2b3870", "disabled": "#41475c"}


def _frame(margin, cut, minor=None):
    return chamfered(margin, margin, SLICE - 2 * margin, SLICE - 2 * margin, cut, minor)


def _lit_edge(outline, colour, width=3):
    return blur(3, polygon(outline, stroke=colour, stroke_width=width + 2), opacity=0.8) + polygon(
        outline, stroke=colour, stroke_width=width)


def _opposite_corners(*children):
    return group(*children) + group(*children, transform="rotate(180 72 72)")


def panel():
    outline = _frame(8, 32, 14)
    inner = inset(outline, 9)
    return [_lit_edge(outline, CYAN), polygon(outline, linear((0, "#1b275e"), (1, "#0d1333"))),
            facets(outline, 9, "#27408f", 0.35), polygon(inner, stroke=INK, stroke_width=2),
            polygon(outline, stroke=CYAN, stroke_width=3),
            _opposite_corners(polygon(points("5,47 5,38 38,5 47,5 47,12 41,12 12,41 12,47"), shade(CYAN, 0.75)))]


def card(edge, top, bottom, lit):
    outline = _frame(6, 22, 9)
    return [polygon(outline, linear((0, top), (1, bottom))), facets(outline, 6, mix(top, edge, 0.25), 0.2),
            _lit_edge(outline, edge) if lit else polygon(outline, stroke=edge, stroke_width=2.5),
            _opposite_corners(path("M6,38 V28 L28,6 H38", stroke=shade(edge, 0.8 if lit else 0.3), stroke_width=4))]


def well(outline):
    return [polygon(outline, linear((0, "#04061a"), (1, "#0b1130")), opacity=0.92),
            polygon(outline, stroke=linear((0, "#18224d"), (1, "#36488f")), stroke_width=3)]


def button(colour, lit):
    whole = _frame(7, 24, 11)
    top = chamfered(7, 7, 130, 120, 24, 11)
    bright = 1 if lit else 0.35
    face = linear((0, shade(colour, 0.2 * bright)), (0.48, colour), (0.5, shade(colour, -0.12)),
                  (1, shade(colour, -0.1)))
    return [blur(3, polygon(whole, stroke=colour, stroke_width=6), opacity=0.7) if lit else "",
            polygon(whole, shade(colour, -0.58), stroke=INK, stroke_width=4), polygon(top, face),
            facets(top, 8, colour, 0.25 + 0.2 * bright),
            polygon(points("15,34 34,15 46,15 15,46"), WHITE, opacity=0.22 * bright),
            polygon(top, stroke=linear((0, shade(colour, 0.8 * bright)), (1, shade(colour, 0.2))), stroke_width=2)]


def tab(top, bottom, edge, active):
    outline = points("30,7 114,7 138,31 138,138 6,138 6,31")
    return [polygon(outline, linear((0, top), (1, bottom))), facets(outline, 7, top, 0.3),
            _lit_edge(outline, edge) if active else polygon(outline, stroke=edge, stroke_width=2.5),
            rect(6, 129, 132, 9, shade(edge, 0.6)) if active else ""]


def border(colour, lit):
    outline = _frame(8, 24, 10)
    return [_lit_edge(outline, colour, 4) if lit else polygon(outline, stroke=colour, stroke_width=3),
            _opposite_corners(plate(points("4,46 4,30 30,4 46,4 40,13 34,13 13,34 13,40"), colour, 2.5, edge=0))]


def round_button():
    rim = [polar(72, 22.5 + 45 * i, 80, 80) for i in range(8)]
    return [_lit_edge(rim, CYAN), polygon(rim, radial((0, "#2c49a8"), (1, "#121a47"), cy=0.3, r=0.7)),
            facets(rim, 10, "#274a9f", 0.4), polygon(rim, stroke=CYAN, stroke_width=3)]


def rays():
    paint = radial((0, WHITE, 1), (0.4, WHITE, 0.45), (1, WHITE, 0), gradientUnits="userSpaceOnUse", cx=0, cy=0, r=384)
    beams = (polygon([(0, 0)] + [polar(400, i * 18 + side * (2.2 if i % 2 else 5)) for side in (-1, 1)], paint)
             for i in range(20))
    return [placed(384, 384, *beams, aura(0, 0, 220, WHITE))]


def divider():
    line = linear((0, CYAN, 0), (0.5, CYAN), (1, CYAN, 0), x2=1, y2=0)
    return [rect(0, 10, 720, 4, line), placed(360, 12, plate(symmetric("0,-10 18,0 0,10"), CYAN, 5, edge=3))]


def ribbon():
    band = symmetric("345,22 380,90 345,158 40,158 0,174")
    face = linear((0, "#d0d0d0"), (0.49, "#a4a4a4"), (0.51, "#8c8c8c"), (1, "#9c9c9c"))
    return [placed(450, 6, plates(points("300,50 444,50 412,112 444,176 300,176"), "#858585", 8),
                   plate(band, "#c4c4c4", 11, face), polygon(band, stroke=WHITE, stroke_width=3),
                   mirrored(polygon(points("318,48 330,48 352,90 330,132 318,132 338,90"), WHITE, opacity=0.7)))]


def backdrop():
    """A hangar's window on space: quiet in the middle, where the panels go."""
    dice = random.Random(7)
    stars = [circle(dice.uniform(0, 810), dice.uniform(0, 1120), dice.uniform(0.6, 1.7), "#cfe0ff",
                    opacity=dice.uniform(0.15, 0.7)) for _ in range(190)]
    drift = [shard(x, y, size, colour, turn) for x, y, size, colour, turn in (
        (120, 330, 90, VIOLET, -25), (690, 250, 60, CYAN, 30), (700, 720, 120, BLUE, 18), (140, 840, 56, CYAN, -40))]
    deck = "".join(f"M{i * 60},1130 L{i * 210},1440" for i in range(8))
    deck += "".join(f"M0,{1130 + 9 * i * i} H405" for i in range(1, 6))
    strut = points("410,-5 250,-5 290,36 340,36 384,90 384,420 394,436 394,800 378,824 378,1060 330,1130 410,1190")
    return [rect(0, 0, 810, 1440, linear((0, "#070a20"), (0.5, "#0e1440"), (0.78, "#1a1a55"))),
            aura(130, 380, 480, VIOLET, 0.17), aura(720, 760, 520, BLUE, 0.2), *stars, group(*drift, opacity=0.22),
            circle(405, 1900, 900, "#0b1238"),
            blur(14, circle(405, 1900, 900, stroke=BLUE, stroke_width=22), opacity=0.5),
            circle(405, 1900, 900, stroke=CYAN, stroke_width=2, opacity=0.4),
            rect(0, 1130, 810, 310, linear((0, "#141c4c"), (1, "#060818"))),
            placed(405, 0, mirrored(
                path(deck, stroke=BLUE, stroke_width=1.5, opacity=0.22),
                path("M0,1130 H340", stroke=CYAN, stroke_width=2, opacity=0.4),
                polygon(strut, "#0a0f2c", stroke="#22306c", stroke_width=3),
                group(neon("M395,130 V380 M391,860 V1030", CYAN, 3), opacity=0.55)))]


def pedestal():
    ticks = "".join(f"M{x:.1f},{122 + y * 0.21:.1f} v16" for x, y in (polar(280, 120 + 15 * i) for i in range(9)))
    return [group(aura(0, 0, 320, CYAN, 0.55), transform="translate(320 140) scale(1 0.3)"),
            placed(320, 0,
                   path("M-280,108 v40 a280,60 0 0 0 560,0 v-40z", rounded(GUNMETAL), stroke=INK, stroke_width=4),
                   ellipse(0, 108, 280, 60, sheen(GUNMETAL), stroke=STEEL, stroke_width=4),
                   ellipse(0, 106, 236, 46, radial((0, "#39c8ff"), (0.55, "#1653b8"), (1, "#0d1c55"))),
                   neon("M-236,106 a236,46 0 0 0 472,0 a236,46 0 0 0 -472,0", CYAN), neon(ticks, CYAN, 4),
                   ellipse(0, 105, 170, 31, stroke=CYAN, stroke_width=2, opacity=0.6),
                   blur(6, path("M-236,106 L-256,0 H256 L236,106 a236,46 0 0 1 -472,0z",
                                linear((0, CYAN, 0), (1, CYAN, 0.3)))))]


def switch(on):
    track = chamfered(6, 12, 188, 80, 22)
    colour = BUTTONS["green"] if on else "#1a2145"
    knob = 148 if on else 52
    return [polygon(track, linear((0, shade(colour, -0.4)), (1, colour))),
            _lit_edge(track, GREEN) if on else polygon(track, stroke=GREY, stroke_width=3),
            path("M38,53 l13,13 l24,-27", stroke=WHITE, stroke_width=9) if on
            else circle(144, 52, 14, stroke=GREY, stroke_width=7),
            block(knob, 6, 92, 92, "#e2ecff" if on else "#7a85a8", 25, 11),
            path(f"M{knob - 9},40 v24 m18,0 v-24", stroke=GREY, stroke_width=5)]


def spinner():
    blade = symmetric("0,-60 8,-46 0,-28")
    return [placed(64, 64, polygon(blade, WHITE, opacity=(i + 1) / 12), turn=30 * i) for i in range(12)]


def hand():
    """The fingertip is at (104, 30)."""
    glove = ("M86,48 a18,18 0 0 1 36,0 V102 a16,16 0 0 1 32,6 a15,15 0 0 1 30,9 a14,14 0 0 1 28,9 V160 "
             "q0,26 -16,50 H106 Q88,196 72,174 L44,138 c-12,-18 10,-36 26,-20 L86,136z")
    return [circle(104, 44, 36, stroke=CYAN, stroke_width=4, opacity=0.8), aura(104, 44, 44, CYAN),
            blur(6, path(glove, CYAN, stroke=CYAN, stroke_width=12), opacity=0.6),
            path(glove, linear((0.3, WHITE), (1, SILVER), x2=0.7), stroke=INK, stroke_width=7),
            path("M122,102 v28 M154,108 v26 M184,117 v22 M86,136 v14", stroke=STEEL, stroke_width=5),
            block(151, 206, 108, 38, BLUE, 9), neon("M120,225 h62", CYAN, 4)]


def sprites():
    slices = {
        "panel": panel(),
        "card": card("#3a4f9e", "#222f6b", "#18214f", False),
        "card_active": card(CYAN, "#1c4f9c", "#152f70", True),
        "card_gold": card(GOLD, "#7a4716", "#3d2222", True),
        "well": well(_frame(3, 18, 8)),
        "pill": well(_frame(3, 36)),
        "tab_active": tab("#1a86e0", "#153c8f", CYAN, True),
        "tab_inactive": tab("#1e2858", "#111838", "#34437f", False),
        "border_default": border("#4a63bd", False),
        "border_use": border(CYAN, True),
        "border_used": border(GREEN, True),
        "border_locked": border(GREY, False),
        **{f"button_{name}": button(colour, name not in ("dark", "disabled")) for name, colour in BUTTONS.items()},
    }
    bar_fill = linear((0, WHITE), (0.48, "#f0f0f0"), (0.52, "#cfcfcf"), (1, "#e2e2e2"))
    pieces = {
        **{name: (SLICE, SLICE, body) for name, body in slices.items()},
        "bar_track": (48, 48, well(chamfered(2, 2, 44, 44, 11, 4))),
        "bar_fill": (48, 48, [polygon(chamfered(4, 4, 40, 40, 10, 3), bar_fill)]),
        "round_button": (160, 160, round_button()),
        "ring": (256, 256, [circle(128, 128, 114, stroke=WHITE, stroke_width=24)]),
        "disc": (256, 256, [circle(128, 128, 126, WHITE)]),
        "glow": (256, 256, [aura(128, 128, 128, WHITE, 1)]),
        "rays": (768, 768, rays()),
        "divider": (720, 24, divider()),
        "ribbon": (900, 200, ribbon()),
        "badge": (64, 64, [aura(32, 32, 32, RED, 1), circle(32, 32, 22, sheen(RED), stroke=WHITE, stroke_width=4)]),
        "fade": (16, 256, [rect(0, 0, 16, 256, linear((0, WHITE), (1, WHITE, 0)))]),
        "backdrop": (810, 1440, backdrop()),
        "pedestal": (640, 240, pedestal()),
        "switch_on": (200, 104, switch(True)),
        "switch_off": (200, 104, switch(False)),
        "spinner": (128, 128, spinner()),
        "hand": (256, 256, hand()),
    }
    for name, (width, height, body) in pieces.items():
        yield f"Image/Kit/{name}", document(width, height, *body)
