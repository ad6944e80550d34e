"""Plane geometry for the art generators.

A point is a complex number, x to the right and y down, so moving is adding and turning is
multiplying. Angles are degrees clockwise from straight up. Outlines run clockwise.
"""

import cmath
import math


def points(text):
    """Reads points written as in an SVG polygon: "0,-10 8,4"."""
    return [complex(*map(float, pair.split(","))) for pair in text.split()]


def polar(radius, angle):
    return cmath.rect(radius, math.radians(angle - 90))


def unit(vector):
    return vector / abs(vector)


def dot(a, b):
    return (a * b.conjugate()).real


def between(a, b, share):
    return a + (b - a) * share


def around(count, start=0):
    """Evenly spaced angles."""
    return [start + 360 * index / count for index in range(count)]


def ring(count, *radii, start=0):
    """A regular polygon, or a star when several radii take turns."""
    angles = around(count * len(radii), start)
    return [polar(radii[index % len(radii)], angle) for index, angle in enumerate(angles)]


def arc(radius, start, end):
    steps = max(2, round(abs(end - start) / 3))
    return [polar(radius, between(start, end, step / steps)) for step in range(steps + 1)]


def box(left, top, right, bottom, cut):
    """A rectangle with its corners cut off."""
    return [
        complex(left + cut, top), complex(right - cut, top),
        complex(right, top + cut), complex(right, bottom - cut),
        complex(right - cut, bottom), complex(left + cut, bottom),
        complex(left, bottom - cut), complex(left, top + cut),
    ]


def placed(outline, at=0, angle=0, scale=1):
    return [at + point * cmath.rect(scale, math.radians(angle)) for point in outline]


def mirrored(outline):
    return [-point.conjugate() for point in reversed(outline)]


def both_sides(outline):
    return outline, mirrored(outline)


def symmetric(text):
    """A whole outline from its right half, written from top to bottom."""
    half = points(text)
    return half + [point for point in mirrored(half) if point.real]


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def outward(a, b):
    """The normal of a clockwise outline's edge."""
    return unit(b - a) * -1j


def clockwise(outline):
    area = sum((a.conjugate() * b).imag for a, b in edges(outline))
    return outline if area > 0 else outline[::-1]


def inset(outline, distance):
    """Moves every edge inward; very sharp corners move less so that they do not cross over."""
    result = []
    for index, corner in enumerate(outline):
        before = outward(outline[index - 1], corner)
        after = outward(corner, outline[(index + 1) % len(outline)])
        bisector = unit(before + after)
        result.append(corner - bisector * distance / max(dot(bisector, after), 0.28))
    return result
