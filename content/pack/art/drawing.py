"""Turns a tree of layers into an SVG document. The origin is the picture's centre, and y runs down."""

from pack.art.effects import EFFECTS
from pack.art.shapes import SHAPE_OPTIONS, SHAPES
from pack.colors import Palette
from pack.errors import check_keys
from pack.recipes import as_list, as_pair

LAYER_KEYS = (
    *SHAPES,
    *SHAPE_OPTIONS,
    *EFFECTS,
    *("layers", "pos", "rotation", "scale", "opacity", "blend", "fill", "stroke", "line", "dash", "clip"),
    "size",  # Has no effect on a layer: it lets a whole picture be used as a layer of another.
)
GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "diagonal": ("linearGradient", 'x2="1" y2="1"'),
    "radial": ("radialGradient", ""),
}
EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"'
DEFAULT_LINE_PX = 3


def draw(layer: dict, size: list[int], palette: Palette) -> str:
    drawing = _Drawing(size, palette)
    body = drawing.layer(layer)
    width, height = size
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{-width / 2} {-height / 2} {width} {height}" color-interpolation-filters="sRGB" '
        f'fill="white" stroke-linejoin="round" stroke-linecap="round"><defs>{"".join(drawing.definitions)}</defs>'
        f"{body}</svg>"
    )


class _Drawing:
    def __init__(self, size: list[int], palette: Palette):
        self._size = size
        self._palette = palette
        self.definitions: list[str] = []

    def layer(self, layer: dict) -> str:
        check_keys(layer, LAYER_KEYS)
        shape = "".join(element(layer, self._size) for kind, element in SHAPES.items() if kind in layer)
        inner = "".join(self.layer(child) for child in layer.get("layers", []))
        paint = self._paint_attributes(layer)
        # A group without a shape of its own hands its paint down to its layers.
        body = f"<g {paint}>{shape}</g>{inner}" if shape else f"<g {paint}>{inner}</g>"
        if "clip" in layer:
            mask = self._define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', self.layer(layer["clip"]))
            body = f'<g mask="{mask}">{body}</g>'
        body = self._placed(body, layer)
        for name, effect in EFFECTS.items():
            if layer.get(name):
                primitives = effect(layer[name], self._palette)
                reference = self._define("filter", f'filterUnits="userSpaceOnUse" {EVERYWHERE}', primitives)
                body = f'<g filter="{reference}">{body}</g>'
        if "opacity" in layer or "blend" in layer:
            blend = layer.get("blend", "normal")
            body = f'<g opacity="{layer.get("opacity", 1)}" style="mix-blend-mode:{blend}">{body}</g>'
        return body

    @staticmethod
    def _placed(body: str, layer: dict) -> str:
        x, y = layer.get("pos", [0, 0])
        scale_x, scale_y = as_pair(layer.get("scale", 1))
        transform = f"translate({x} {y}) rotate({layer.get('rotation', 0)}) scale({scale_x} {scale_y})"
        return f'<g transform="{transform}">{body}</g>'

    def _paint_attributes(self, layer: dict) -> str:
        attributes = []
        if "fill" in layer:
            attributes.append(f'fill="{self._paint(layer["fill"])}"')
        if "stroke" in layer:
            attributes.append(f'stroke="{self._paint(layer["stroke"])}"')
            attributes.append(f'stroke-width="{layer.get("line", DEFAULT_LINE_PX)}"')
            if "text" in layer:
                attributes.append('paint-order="stroke"')
            elif "fill" not in layer:
                attributes.append('fill="none"')
        if "dash" in layer:
            attributes.append('stroke-dasharray="{} {}"'.format(*as_pair(layer["dash"])))
        return " ".join(attributes)

    def _paint(self, paint: object) -> str:
        """A colour, a list of colours from top to bottom, or {direction: list}. "pink 0.3" places a stop."""
        if isinstance(paint, str):
            return paint if paint == "none" else self._palette.css(paint)
        by_direction = paint if isinstance(paint, dict) else {"down": paint}
        check_keys(by_direction, GRADIENTS)
        [(direction, colors)] = by_direction.items()
        stops = []
        for number, stop in enumerate(as_list(colors)):
            color, offset = [*stop.split(), number / max(len(colors) - 1, 1)][:2]
            stops.append(f'<stop offset="{offset}" stop-color="{self._palette.css(color)}"/>')
        return self._define(*GRADIENTS[direction], "".join(stops))

    def _define(self, element: str, attributes: str, content: str) -> str:
        name = f"d{len(self.definitions)}"
        self.definitions.append(f'<{element} id="{name}" {attributes}>{content}</{element}>')
        return f"url(#{name})"
