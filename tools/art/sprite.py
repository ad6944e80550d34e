"""A small SVG writer. The origin is the sprite's centre, which is also its pivot in the game."""

import sys
from contextlib import contextmanager
from pathlib import Path


def _text(value):
    if isinstance(value, complex):
        return f"{_text(value.real)},{_text(value.imag)}"
    if isinstance(value, list):
        return " ".join(_text(complex(point)) for point in value)
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def _attributes(attributes):
    return "".join(f' {key.rstrip("_").replace("_", "-")}="{_text(value)}"'
                   for key, value in attributes.items())


def element(tag, *children, **attributes):
    """One XML element; underscores in the attributes' names become hyphens."""
    return f"<{tag}{_attributes(attributes)}>{''.join(children)}</{tag}>"


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return [element("stop", offset=offset, stop_color=colour, stop_opacity=(*opacity, 1)[0])
            for offset, colour, *opacity in stops]


class Sprite:
    def __init__(self, width, height=None, zoom=1):
        """The picture has `zoom` pixels for each unit of its width and height."""
        height = height or width
        self._zoom = zoom
        self._bounds = dict(x=-width / 2, y=-height / 2, width=width, height=height)
        self._definitions = []
        self._body = []

    def define(self, tag, *children, **attributes):
        """Adds a definition and returns the reference to it."""
        name = f"d{len(self._definitions)}"
        self._definitions.append(element(tag, *children, id=name, **attributes))
        return f"url(#{name})"

    def linear(self, start, end, *stops):
        return self.define("linearGradient", *_stops(stops), gradientUnits="userSpaceOnUse",
                           x1=start.real, y1=start.imag, x2=end.real, y2=end.imag)

    def radial(self, centre, radius, *stops):
        return self.define("radialGradient", *_stops(stops), gradientUnits="userSpaceOnUse",
                           cx=centre.real, cy=centre.imag, r=radius)

    def filter(self, *steps):
        return self.define("filter", *steps, filterUnits="userSpaceOnUse",
                           color_interpolation_filters="sRGB", **self._bounds)

    def clip(self, outline):
        return self.define("clipPath", element("polygon", points=outline))

    def cover(self, fill, **style):
        self._body.append(element("rect", **self._bounds, fill=fill, **style))

    def polygon(self, outline, fill="none", **style):
        self._body.append(element("polygon", points=outline, fill=fill, **style))

    def line(self, path, stroke, width, **style):
        self._body.append(element("polyline", points=path, fill="none", stroke=stroke,
                                  stroke_width=width, **style))

    def path(self, data, fill="none", **style):
        self._body.append(element("path", d=data, fill=fill, **style))

    def circle(self, centre, radius, fill="none", **style):
        self._body.append(element("circle", cx=centre.real, cy=centre.imag, r=radius, fill=fill,
                                  **style))

    @contextmanager
    def group(self, **style):
        self._body.append(f"<g{_attributes(style)}>")
        yield
        self._body.append("</g>")

    def save(self, path):
        """Writes the sprite under the output folder named on the command line."""
        if len(sys.argv) != 2:
            sys.exit(f"usage: {sys.argv[0]} OUT_DIR")
        content = "\n".join(["", "<defs>", *self._definitions, "</defs>", *self._body, ""])
        document = element("svg", content, xmlns="http://www.w3.org/2000/svg",
                           width=self._bounds["width"] * self._zoom,
                           height=self._bounds["height"] * self._zoom,
                           viewBox=" ".join(map(_text, self._bounds.values())),
                           stroke_linejoin="round", stroke_linecap="round")
        file = Path(sys.argv[1], f"{path}.svg")
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(document + "\n")
