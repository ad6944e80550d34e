"""The strokes that everything on the playfield is painted with, all under one light."""

from contextlib import contextmanager

from shapes import between, clockwise, dot, edges, inset, outward, placed, polar, ring, unit
from sprite import element
from tones import INK, WHITE

LIGHT = polar(1, -28)


def lit(normal):
    """How squarely a face meets the light, from -1 to 1."""
    return dot(unit(normal), LIGHT)


@contextmanager
def aura(sprite, colour, spread, strength=0.8):
    """Whatever is drawn inside casts a glow of the colour around its silhouette."""
    steps = (element("feGaussianBlur", in_="SourceAlpha", stdDeviation=spread, result="soft"),
             element("feFlood", flood_color=colour, flood_opacity=strength),
             element("feComposite", in2="soft", operator="in"),
             element("feComposite", in_="SourceGraphic", operator="over"))
    with sprite.group(filter=sprite.filter(*steps)):
        yield


def glow(sprite, centre, radius, colour, strength=1):
    falloff = ((0, 1), (0.25, 0.66), (0.5, 0.3), (0.75, 0.08), (1, 0))
    stops = [(offset, colour, share * strength) for offset, share in falloff]
    sprite.circle(centre, radius, sprite.radial(centre, radius, *stops))


def glint(sprite, centre, radius):
    glow(sprite, centre, radius * 0.7, WHITE, 0.8)
    sprite.polygon(placed(ring(4, radius, radius * 0.13), centre), WHITE)


def neon(sprite, path, tone, width):
    """A glowing tube with a hot core."""
    sprite.line(path, tone.base, width * 3.2, opacity=0.14)
    sprite.line(path, tone.base, width * 2, opacity=0.28)
    sprite.line(path, tone.at(0.62), width)
    sprite.line(path, tone.light, width * 0.4)


def lamp(sprite, centre, radius, tone):
    glow(sprite, centre, radius * 2.2, tone.base, 0.9)
    fill = sprite.radial(centre + LIGHT * radius * 0.25, radius * 1.2,
                         (0.15, WHITE), (0.5, tone.bright), (1, tone.base))
    sprite.circle(centre, radius, fill)


def facet(sprite, corners, tone, level, sheen=0.12):
    """A flat face that brightens a little toward the light."""
    reach = sorted(corners, key=lambda corner: dot(corner, LIGHT))
    fill = sprite.linear(reach[0], reach[-1],
                         (0, tone.at(level - sheen)), (1, tone.at(level + sheen)))
    sprite.polygon(corners, fill, stroke=fill, stroke_width=0.6)


def plate(sprite, outline, tone, bevel=6, level=0.5):
    """A bevelled piece of armour."""
    outline = clockwise(outline)
    top = inset(outline, bevel)
    sprite.polygon(outline, INK, stroke=INK, stroke_width=3)
    for (a, b), (c, d) in zip(edges(outline), edges(top)):
        facet(sprite, [a, b, d, c], tone, level + 0.06 + 0.38 * lit(outward(a, b)), 0.06)
    facet(sprite, top, tone, level, 0.16)


def jewel(sprite, outline, tone, peak=None):
    """A crystal whose faces all meet in one point."""
    outline = clockwise(outline)
    peak = sum(outline) / len(outline) if peak is None else peak
    sprite.polygon(outline, INK, stroke=INK, stroke_width=4)
    for index, (a, b) in enumerate(edges(outline)):
        flicker = 0.07 if index % 2 else -0.07
        facet(sprite, [a, b, peak], tone, 0.53 + 0.28 * lit(outward(a, b)) + flicker, 0.16)
    for corner in outline:
        sprite.line([corner, peak], tone.light, 1, opacity=0.45)
    sprite.polygon(outline, stroke=tone.at(0.85), stroke_width=1.6)


def spike_outline(root, tip, width, taper=0.4):
    side = unit(tip - root) * 0.5j * width
    shoulder = between(root, tip, 1 - taper)
    return [root - side * 0.6, shoulder - side, tip, shoulder + side, root + side * 0.6]


def spike(sprite, root, tip, width, tone):
    """A pointed crystal growing from the root to the tip."""
    jewel(sprite, spike_outline(root, tip, width), tone, between(root, tip, 0.66))
