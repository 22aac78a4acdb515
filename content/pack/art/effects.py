"""The SVG filter of each effect that a layer can carry, in the order in which they apply."""

from pack.colors import Palette
from pack.recipes import as_list

DEFAULT_SHADOW = (3, 3, "night/0.45")  # Drop, softness, colour.
DEFAULT_GLOW_PX = 8
DEFAULT_OUTLINE_PX = 3


def _colored(color: str) -> str:
    return f'<feFlood flood-color="{color}"/><feComposite in2="shape" operator="in" result="paint"/>'


def _beneath(copies: int = 1) -> str:
    paint = '<feMergeNode in="paint"/>' * copies
    return f'<feMerge>{paint}<feMergeNode in="SourceGraphic"/></feMerge>'


def _gray(_value: bool, _palette: Palette) -> str:
    return '<feColorMatrix type="saturate" values="0"/>'


def _hue(degrees: float, _palette: Palette) -> str:
    return f'<feColorMatrix type="hueRotate" values="{degrees}"/>'


def _tint(color: str, palette: Palette) -> str:
    return f'<feFlood flood-color="{palette.css(color)}"/><feComposite in2="SourceGraphic" operator="atop"/>'


def _blur(px: float, _palette: Palette) -> str:
    return f'<feGaussianBlur stdDeviation="{px}"/>'


def _outline(value: object, palette: Palette) -> str:
    """A blur cut at a low threshold grows the shape with round corners, which a dilation would make square."""
    color, px = [*as_list(value), DEFAULT_OUTLINE_PX][:2]
    grow = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{px * 0.62:.2f}"/>'
        '<feComponentTransfer result="shape"><feFuncA type="linear" slope="9" intercept="-0.25"/></feComponentTransfer>'
    )
    return grow + _colored(palette.css(color)) + _beneath()


def _glow(value: object, palette: Palette) -> str:
    color, px = [*as_list(value), DEFAULT_GLOW_PX][:2]
    soften = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{px}" result="shape"/>'
    return soften + _colored(palette.css(color)) + _beneath(copies=2)


def _shadow(value: object, palette: Palette) -> str:
    given = [] if value is True else as_list(value)
    drop, px, color = [*given, *DEFAULT_SHADOW[len(given) :]]
    cast = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{px}"/><feOffset dy="{drop}" result="shape"/>'
    return cast + _colored(palette.css(color)) + _beneath()


EFFECTS = {
    "gray": _gray,
    "hue": _hue,
    "tint": _tint,
    "blur": _blur,
    "outline": _outline,
    "glow": _glow,
    "shadow": _shadow,
}
