"""Colours as recipes write them: `pink`, "#FF7EB6", lighter `pink+30`, darker `pink-30`, translucent `pink/0.5`."""

import re
from pathlib import Path

from pack.errors import PackError, unknown
from pack.recipes import load_yaml

COLOR = re.compile(r"(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|[a-z]+)((?:[+-]\d+|/[\d.]+)*)")
CHANGE = re.compile(r"([+/-])([\d.]+)")
LIGHT = (255, 255, 255)
SHADE = (24, 14, 60)


def _mixed(channels: list[float], goal: tuple[int, int, int], share: float) -> list[float]:
    return [now + (end - now) * share for now, end in zip(channels, goal)]


def _darkened(channels: list[float], share: float) -> list[float]:
    """Darker tones gain saturation and lean towards the night's indigo, which keeps them from turning muddy."""
    brightest = max(*channels, 1)
    return _mixed([channel * (channel / brightest) ** (1.5 * share) for channel in channels], SHADE, share)


def palette_file(content: Path) -> Path:
    return content / "look" / "palette.yaml"


class Palette:
    def __init__(self, content: Path):
        self._named = load_yaml(palette_file(content))

    def rgba(self, color: str) -> tuple[int, int, int, float]:
        match = COLOR.fullmatch(str(color))
        if not match:
            raise PackError(f"'{color}' is not a colour")
        if not match[1].startswith("#") and match[1] not in self._named:
            raise unknown("colour", match[1], self._named)
        *channels, opacity = (bytes.fromhex(self._named.get(match[1], match[1])[1:]) + b"\xff")[:4]
        alpha = opacity / 255
        for sign, amount in CHANGE.findall(match[2]):
            if sign == "/":
                alpha *= float(amount)
            elif sign == "+":
                channels = _mixed(channels, LIGHT, float(amount) / 100)
            else:
                channels = _darkened(channels, float(amount) / 100)
        return (*map(round, channels), alpha)

    def hex(self, color: str) -> str:
        *channels, alpha = self.rgba(color)
        return "#" + bytes(channels if alpha == 1 else [*channels, round(alpha * 255)]).hex().upper()

    def css(self, color: str) -> str:
        return "rgba({},{},{},{:g})".format(*self.rgba(color))
