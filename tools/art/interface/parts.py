"""What the pictures of the screens are built from: cut plates, tubes, lamps, gems and coins, lit from the top left."""

import math

from .base import *

NAVY = "#141c44"
SILVER = "#b9c8ea"
GUNMETAL = "#2c3763"
AMBER = "#b3500a"
_LIGHT = (-0.5, -0.866)


def shade(colour, light):
    """The colour under more (to 1) or less (to -1) light. Gold darkens toward amber, where it would turn olive."""
    if light >= 0:
        return mix(colour, WHITE, light)
    return mix(colour, AMBER, min(1, -1.5 * light)) if colour == GOLD else mix(colour, INK, -light)


def points(text):
    """Reads "x,y x,y ..."."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def symmetric(text):
    """A whole outline from its right half, given from top to bottom."""
    half = points(text)
    return half + [(-x, y) for x, y in reversed(half) if x]


def flipped(outline):
    return [(-x, y) for x, y in outline]


def chamfered(x, y, width, height, cut, minor=None):
    """A rectangle with cut corners; `minor` is the cut of the top right and bottom left."""
    minor = minor or cut
    right, bottom = x + width, y + height
    return [(x + cut, y), (right - minor, y), (right, y + minor), (right, bottom - cut),
            (right - cut, bottom), (x + minor, bottom), (x, bottom - minor), (x, y + cut)]


def star_outline(x, y, outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, i * 180 / tips, x, y) for i in range(2 * tips)]


def _edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def _normals(outline):
    """The outward unit normal of each edge, whichever way the outline winds."""
    winding = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in _edges(outline)))
    return [(winding * (b[1] - a[1]) / math.dist(a, b), winding * (a[0] - b[0]) / math.dist(a, b))
            for a, b in _edges(outline)]


def inset(outline, depth):
    normals = _normals(outline)
    result = []
    for (x, y), (ax, ay), (bx, by) in zip(outline, normals[-1:] + normals, normals):
        reach = depth / (1 + ax * bx + ay * by)
        result.append((x - (ax + bx) * reach, y - (ay + by) * reach))
    return result


def facets(outline, depth, colour, contrast=0.6):
    """The sloping rim of a cut shape. A negative depth slopes outward, as round a hole."""
    result = ""
    for (a, b), (d, c), (nx, ny) in zip(_edges(outline), _edges(inset(outline, depth)), _normals(outline)):
        lit = shade(colour, (nx * _LIGHT[0] + ny * _LIGHT[1]) * math.copysign(contrast, depth))
        result += polygon([a, b, c, d], lit, stroke=lit, stroke_width=0.5)
    return result


def sheen(colour):
    return linear((0, shade(colour, 0.25)), (1, shade(colour, -0.3)))


def plate(outline, colour, depth=6, face=None, edge=6):
    """A bevelled slab with a dark outline."""
    return polygon(outline, face or sheen(colour), stroke=INK, stroke_width=edge) + facets(outline, depth, colour)


def plates(outline, colour, depth=6):
    """A plate and its mirror image."""
    return plate(outline, colour, depth) + plate(flipped(outline), colour, depth)


def block(x, top, width, height, colour, cut=10, depth=5):
    """A chamfered plate centred on x."""
    return plate(chamfered(x - width / 2, top, width, height, cut), colour, depth)


def rounded(colour):
    """The paint of an upright cylinder."""
    steps = ((0, -0.3), (0.22, 0.65), (0.42, 0.05), (0.82, -0.55), (1, -0.25))
    return linear(*((at, shade(colour, light)) for at, light in steps), x2=1, y2=0)


def tube(x, top, width, height, colour, corner=4):
    return rect(x - width / 2, top, width, height, rounded(colour), rx=corner, stroke=INK, stroke_width=3.5)


def ball(x, y, radius, colour):
    paint = radial((0, WHITE), (0.3, shade(colour, 0.35)), (0.7, colour), (1, shade(colour, -0.55)), fx=0.35, fy=0.3)
    return circle(x, y, radius, paint, stroke=INK, stroke_width=3)


def aura(x, y, radius, colour, strength=0.6):
    steps = ((0, 1), (0.25, 0.74), (0.5, 0.34), (0.75, 0.09), (1, 0))
    return circle(x, y, radius, radial(*((at, colour, round(strength * part, 3)) for at, part in steps)))


def neon(d, colour, width=5):
    """A glowing line with a white-hot core."""
    return (blur(6, path(d, stroke=colour, stroke_width=width * 2)) + path(d, stroke=colour, stroke_width=width)
            + path(d, stroke=shade(colour, 0.8), stroke_width=width * 0.4))


def lamp(x, y, radius, colour):
    """A lit lens in a metal socket."""
    return (circle(x, y, radius * 1.4, sheen(SILVER), stroke=INK, stroke_width=3) + ball(x, y, radius, colour)
            + aura(x, y, radius * 2.4, colour, 0.5))


def sparkle(x, y, size, colour=WHITE):
    return aura(x, y, size, colour, 0.6) + polygon(star_outline(x, y, size, size * 0.17, 4), WHITE)


def placed(x, y, *children, scale=1, turn=0):
    return group(*children, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})")


def mirrored(*children):
    return group(*children) + group(*children, transform="scale(-1 1)")


def shard(x, y, height, colour, turn=0):
    """A long cut crystal, centred on (x, y)."""
    faces = (("0,-50 -22,-18 -8,-12", 0.75), ("0,-50 -8,-12 8,-12", 0.45), ("0,-50 8,-12 22,-18", 0.1),
             ("-22,-18 -8,-12 0,50 -15,20", 0.25), ("-8,-12 8,-12 0,50", 0), ("8,-12 22,-18 15,20 0,50", -0.45))
    outline = polygon(symmetric("0,-50 22,-18 15,20 0,50"), colour, stroke=INK, stroke_width=600 / height)
    cuts = (polygon(points(face), shade(colour, light), stroke=shade(colour, 0.7), stroke_width=100 / height)
            for face, light in faces)
    return placed(x, y, outline, *cuts, scale=height / 100, turn=turn)


def coin(x, y, radius, turn=0):
    """A coin face on, struck with a crystal."""
    return placed(
        x, y,
        circle(0, 0, 50, linear((0, "#fff3b0"), (0.45, GOLD), (1, "#d9730d"), x2=0.4), stroke="#5c2604", stroke_width=4),
        circle(0, 0, 37, linear((0, "#e8890f"), (1, "#ffcf45"), x2=0.4), stroke=AMBER, stroke_width=2.5),
        polygon(symmetric("0,-28 20,0 0,28"), "#fff0a0", stroke=AMBER, stroke_width=5),
        facets(symmetric("0,-28 20,0 0,28"), 11, GOLD, 0.9),
        path("M-41,-14 A43,43 0 0 1 -12,-42", stroke=WHITE, stroke_width=3.5, opacity=0.9),
        scale=radius / 50, turn=turn)


def coin_stack(x, bottom, count, radius=56):
    result = ""
    depth, thickness = radius * 0.36, radius * 0.32
    for i in range(count):
        cx, cy = x + (0, 4, -3, 2, -4)[i % 5], bottom - (i + 1) * thickness
        side = f"M{cx - radius},{cy:g} v{thickness:g} a{radius},{depth:g} 0 0 0 {2 * radius},0 v{-thickness:g}z"
        result += path(side, rounded(GOLD), stroke="#5c2604", stroke_width=3)
        result += ellipse(cx, cy, radius, depth, linear((0, "#fff3b0"), (1, GOLD)), stroke=AMBER, stroke_width=2)
    return (result + ellipse(cx, cy, radius * 0.72, depth * 0.66, "#f5a81e", stroke=AMBER, stroke_width=2)
            + polygon([(cx - radius * 0.4, cy), (cx, cy - depth * 0.45), (cx + radius * 0.4, cy),
                       (cx, cy + depth * 0.45)], "#fff3b0"))
