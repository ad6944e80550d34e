"""The machine parts, gems and coins that the screens' pictures are put together from."""

from brushes import jewel, lamp, plate
from shapes import arc, both_sides, box, placed, points, symmetric
from sprite import Sprite
from tones import GOLD, INK, PEARL, WHITE


def drawn(size, draw, *arguments, zoom=1):
    """A new sprite, square or (width, height), with the drawing on it."""
    sprite = Sprite(*size, zoom=zoom) if isinstance(size, tuple) else Sprite(size, zoom=zoom)
    draw(sprite, *arguments)
    return sprite


def moved(sprite, at, angle=0, scale=1):
    """Whatever is drawn inside is scaled, turned and then moved."""
    return sprite.group(transform=f"translate({at.real:g} {at.imag:g}) rotate({angle:g}) scale({scale:g})")


def each_side(sprite):
    """Runs a loop's body twice, the second time in the mirror."""
    for side in (1, -1):
        with sprite.group(transform=f"scale({side} 1)"):
            yield


def oval(centre, across, down, start=0, end=360):
    return [centre + complex(point.real * across, point.imag * down) for point in arc(1, start, end)]


def downward(sprite, outline, *colours):
    """A paint that runs evenly through the colours from the outline's top to its bottom."""
    heights = [point.imag for point in outline]
    stops = [(index / (len(colours) - 1), colour) for index, colour in enumerate(colours)]
    return sprite.linear(min(heights) * 1j, max(heights) * 1j, *stops)


def plates(sprite, text, tone, bevel=6, level=0.5):
    """A plate and its mirror image."""
    for outline in both_sides(points(text)):
        plate(sprite, outline, tone, bevel, level)


def block(sprite, top, width, height, tone, cut=10, bevel=5, level=0.55):
    """A plate with cut corners that hangs from the middle of its top edge."""
    plate(sprite, placed(box(-width / 2, 0, width / 2, height, cut), top), tone, bevel, level)


def turned(sprite, outline, tone):
    """Shades the outline as something round about an upright axis."""
    across = [point.real for point in outline]
    levels = ((0, 0.44), (0.22, 0.93), (0.44, 0.64), (0.82, 0.33), (1, 0.5))
    fill = sprite.linear(min(across), max(across), *((at, tone.at(level)) for at, level in levels))
    sprite.polygon(outline, fill, stroke=tone.shadow, stroke_width=3)


def tube(sprite, top, width, height, tone, cut=3):
    turned(sprite, placed(box(-width / 2, 0, width / 2, height, cut), top), tone)


def ball(sprite, centre, radius, tone):
    fill = sprite.radial(centre - (0.3 + 0.4j) * radius, radius * 1.45,
                         (0, tone.light), (0.3, tone.bright), (0.6, tone.base), (1, tone.dark))
    sprite.circle(centre, radius, fill, stroke=INK, stroke_width=3)


def lens(sprite, centre, radius, tone):
    """A lamp in a metal socket."""
    ball(sprite, centre, radius * 1.45, PEARL)
    sprite.circle(centre, radius * 1.12, INK)
    lamp(sprite, centre, radius, tone)


def shard(sprite, centre, height, tone, angle=0):
    """The game's long crystal."""
    outline = symmetric("0,-50 22,-18 15,20 0,50")
    jewel(sprite, placed(outline, centre, angle, height / 100), tone,
          *placed([-12j], centre, angle, height / 100))


def coin(sprite, centre, radius, angle=0):
    """A coin face on, struck with a crystal."""
    with moved(sprite, centre, angle, radius / 50):
        rim = sprite.linear(-20 - 50j, 20 + 50j, (0, GOLD.light), (0.4, GOLD.bright), (1, GOLD.at(0.42)))
        field = sprite.linear(-14 - 37j, 14 + 37j, (0, GOLD.at(0.42)), (1, GOLD.at(0.7)))
        sprite.circle(0, 50, rim, stroke=GOLD.at(0.08), stroke_width=4)
        sprite.circle(0, 37, field, stroke=GOLD.dark, stroke_width=2.5)
        sprite.polygon(symmetric("0,-28 20,0 0,28"), GOLD.bright, stroke=GOLD.dark, stroke_width=3)
        sprite.polygon(points("0,-26 0,0 -18,0"), GOLD.light)
        sprite.polygon(points("0,26 0,0 18,0"), GOLD.base)
        sprite.line(arc(43, -72, -16), WHITE, 3.5, opacity=0.9)


def coin_stack(sprite, bottom, count, radius=56):
    depth, thickness = radius * 0.36, radius * 0.32
    for index in range(count):
        top = bottom + (0, 4, -3, 2, -4)[index % 5] - (index + 1) * thickness * 1j
        turned(sprite, [top - radius, top + radius, *oval(top + thickness * 1j, radius, depth, 90, 270)], GOLD)
        face = oval(top, radius, depth)
        sprite.polygon(face, downward(sprite, face, GOLD.light, GOLD.at(0.65)), stroke=GOLD.dark, stroke_width=2)
    sprite.polygon(oval(top, radius * 0.72, depth * 0.66), GOLD.base, stroke=GOLD.dark, stroke_width=2)
    sprite.polygon(placed(symmetric("0,-9 22,0 0,9"), top, scale=radius / 56), GOLD.light)
