"""Packs pictures into one texture."""

import plistlib
from dataclasses import dataclass
from pathlib import PurePosixPath

from PIL import Image

from pack.art.fonts import png_bytes
from pack.art.pictures import Rendered
from pack.cache import Cache, digest
from pack.errors import PackError
from pack.job import Job, Picture

WIDTHS = (128, 256, 512, 1024, 2048)
MAX_HEIGHT = 4096
MARGIN = 2  # Around each picture; its inner half repeats the picture's edge, so filtering never takes in a neighbour.


@dataclass(frozen=True)
class Sheet:
    png: bytes
    size: tuple[int, int]
    frames: dict[str, tuple[int, int, int, int]]  # x, y from the top left, width, height.


def pack_sheet(pictures: list[Rendered], cache: Cache) -> Sheet:
    images = {}
    for picture in pictures:
        if picture.name in images:
            raise PackError(f"the frame '{picture.name}' is made twice")
        images[picture.name] = picture.image
    if not images:
        raise PackError("there are no pictures")

    widest = max(image.width for image in images.values()) + 2 * MARGIN
    for width in (width for width in WIDTHS if width >= widest):
        frames, height = _shelve(images, width)
        if height <= (MAX_HEIGHT if width == WIDTHS[-1] else width):
            break
    else:
        raise PackError(f"the pictures do not fit into {WIDTHS[-1]} x {MAX_HEIGHT}")

    key = digest("sheet", repr((width, frames)), *(picture.png for picture in pictures))
    return Sheet(cache.remember(key, lambda: _paint(images, frames, (width, height))), (width, height), frames)


def emit_atlas(job: Job, path: str, pictures: list[Rendered]) -> list[Picture]:
    """Emits the property list `path` with its texture beside it, and returns its frames."""
    sheet = pack_sheet(pictures, job.cache)
    texture = PurePosixPath(path).with_suffix(".png")
    index = {
        "frames": {name: {"frame": "{{%d,%d},{%d,%d}}" % frame} for name, frame in sheet.frames.items()},
        "metadata": {"textureFileName": texture.name, "size": "{%d,%d}" % sheet.size},
    }
    job.emit(path, plistlib.dumps(index))
    job.emit(str(texture), sheet.png)
    return [Picture(picture.name, list(sheet.frames[picture.name][2:]), picture.insets, path) for picture in pictures]


def _paint(images: dict[str, Image.Image], frames: dict, size: tuple[int, int]) -> bytes:
    sheet = Image.new("RGBA", size)
    for name, (x, y, _, _) in frames.items():
        image = images[name].convert("RGBA")
        for shift_x, shift_y in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(image, (x + shift_x, y + shift_y))
    return png_bytes(sheet)


def _shelve(images: dict[str, Image.Image], width: int) -> tuple[dict, int]:
    """Fills rows from the tallest picture to the lowest."""
    frames = {}
    x = top = bottom = 0
    for name, image in sorted(images.items(), key=lambda item: (-item[1].height, item[0])):
        if x + image.width + 2 * MARGIN > width:
            x, top = 0, bottom
        frames[name] = (x + MARGIN, top + MARGIN, *image.size)
        x += image.width + 2 * MARGIN
        bottom = max(bottom, top + image.height + 2 * MARGIN)
    return frames, bottom
