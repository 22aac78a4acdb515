"""The installed fonts: the game's lettering and the emoji that serve as illustrations."""

import base64
import io
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from pack.errors import PackError

FONT_FOLDER = Path("/usr/share/fonts")
LETTERING_FILE = "Quicksand-Bold.ttf"
LETTERING_FAMILY = "Quicksand"
EMOJI_FILE = "NotoColorEmoji.ttf"
EMOJI_FONT_SIZE = 109  # The only size that the font's bitmaps have.
EMOJI_CELL = (136, 128)
MEASURING_SIZE = 200


@cache
def installed_font(file_name: str) -> Path:
    found = sorted(FONT_FOLDER.rglob(file_name))
    if not found:
        raise PackError(f"the font {file_name} is not installed (see scripts/packages.txt)")
    return found[0]


@cache
def _font(file_name: str, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(installed_font(file_name)), size)


def text_width(text: str, px: float) -> float:
    return _font(LETTERING_FILE, MEASURING_SIZE).getlength(text) * px / MEASURING_SIZE


def png_bytes(image: Image.Image) -> bytes:
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    return buffer.getvalue()


@cache
def emoji_uri(emoji: str) -> str:
    """The emoji as a square picture inside a URI. The SVG renderer would draw the character itself in black."""
    font = _font(EMOJI_FILE, EMOJI_FONT_SIZE)
    side, height = EMOJI_CELL
    image = Image.new("RGBA", (side, side))
    mask, offset = font.getmask2(emoji, "RGBA")
    if font.getlength(emoji) > side * 1.5 or not mask.getbbox():
        raise PackError(f"'{emoji}' is not one emoji of the installed font")
    # Pasting the glyph keeps the colour of its soft edge, which drawing it would blend with the empty black.
    glyph = ImageDraw.Draw(image).im
    left, top = offset[0], offset[1] + (side - height) // 2
    glyph.paste(mask, (left, top, left + mask.size[0], top + mask.size[1]))
    smooth = image.resize((side * 2, side * 2), Image.Resampling.LANCZOS)
    return "data:image/png;base64," + base64.b64encode(png_bytes(smooth)).decode()
