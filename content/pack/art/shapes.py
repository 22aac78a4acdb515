"""The SVG element of each kind of layer, centred on the origin."""

import math
from xml.sax.saxutils import escape

from pack.art.fonts import LETTERING_FAMILY, emoji_uri, text_width
from pack.recipes import as_pair

DEFAULT_TEXT_PX = 28
EMOJI_SHARE = 0.9  # Of the picture's shorter side, for an emoji without a size.
BASELINE_DROP = 0.35  # Half the height of a capital, in ems.
LINE_HEIGHT = 1.12
TEXT_ANCHORS = {"left": "start", "center": "middle", "right": "end"}


def _rect(layer: dict, canvas: list) -> str:
    """A single number is a margin from the picture's edges."""
    value = layer["rect"]
    width, height = value if isinstance(value, list) else (side - 2 * value for side in canvas)
    radius = min(layer.get("radius", 0), width / 2, height / 2)
    return f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{radius}"/>'


def _circle(layer: dict, _canvas: list) -> str:
    return '<ellipse rx="{}" ry="{}"/>'.format(*as_pair(layer["circle"]))


def _star(layer: dict, _canvas: list) -> str:
    tips, *radii = layer["star"]
    corners = ((radii[i % 2], math.pi * i / tips) for i in range(2 * tips))
    points = " ".join(f"{radius * math.sin(angle):.2f},{-radius * math.cos(angle):.2f}" for radius, angle in corners)
    return f'<polygon points="{points}"/>'


def _path(layer: dict, _canvas: list) -> str:
    return f'<path d="{layer["path"]}"/>'


def _text(layer: dict, _canvas: list) -> str:
    lines = str(layer["text"]).split("\n")
    px, spacing = layer.get("px", DEFAULT_TEXT_PX), layer.get("spacing", 0)
    widest = max(text_width(line, px) + spacing * len(line) for line in lines)
    if widest > layer.get("fit", widest):
        px, spacing = (value * layer["fit"] / widest for value in (px, spacing))
    first = px * (BASELINE_DROP - LINE_HEIGHT * (len(lines) - 1) / 2)
    font = f'font-family="{LETTERING_FAMILY}" font-weight="bold" font-size="{px:.2f}" letter-spacing="{spacing:.2f}"'
    anchor = TEXT_ANCHORS[layer.get("align", "center")]
    return "".join(
        f'<text y="{first + row * px * LINE_HEIGHT:.2f}" text-anchor="{anchor}" {font}>{escape(line)}</text>'
        for row, line in enumerate(lines)
    )


def _emoji(layer: dict, canvas: list) -> str:
    px = layer.get("px", min(canvas) * EMOJI_SHARE)
    return f'<image x="{-px / 2}" y="{-px / 2}" width="{px}" height="{px}" href="{emoji_uri(layer["emoji"])}"/>'


def _svg(layer: dict, _canvas: list) -> str:
    return layer["svg"]


SHAPES = {"rect": _rect, "circle": _circle, "star": _star, "path": _path, "text": _text, "emoji": _emoji, "svg": _svg}
SHAPE_OPTIONS = ("radius", "px", "fit", "spacing", "align")
