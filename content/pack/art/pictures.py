"""Reads picture recipes and renders them."""

import io
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from pack.art.drawing import draw
from pack.art.fonts import png_bytes
from pack.cache import digest
from pack.colors import Palette, palette_file
from pack.errors import PackError, check_keys, inside
from pack.job import Job, Picture, run_tool
from pack.recipes import Expander, as_list, as_pair, library_files, load_recipe

LIBRARY = "art"
SIZELESS_CANVAS = [1136, 320]  # A picture without a size is drawn on this, then cut to what it covers.


@dataclass(frozen=True)
class Rendered:
    name: str
    png: bytes
    insets: list[int] | None = None

    @property
    def image(self) -> Image.Image:
        return Image.open(io.BytesIO(self.png))


def art_inputs(job: Job) -> list[Path]:
    return [palette_file(job.content), *library_files(job.content, LIBRARY)]


def load_art(job: Job, path: Path) -> tuple[dict, Expander]:
    return load_recipe(path, library_files(job.content, LIBRARY))


def render_svg(job: Job, svg: bytes) -> bytes:
    """Kept for each picture, so that changing one picture of a long recipe renders only that one again."""
    return job.cache.remember(digest("svg", svg), lambda: run_tool("rsvg-convert", feed=svg))


def render_recipe(job: Job, path: Path, folder: str = "") -> list[Rendered]:
    recipe, expander = load_art(job, path)
    check_keys(recipe, ("prefix", "pictures"))
    return render_pictures(job, recipe.get("pictures", {}), expander, folder + recipe.get("prefix", ""))


def render_pictures(job: Job, pictures: dict, expander: Expander, prefix: str = "") -> list[Rendered]:
    palette = Palette(job.content)
    rendered = []
    for pattern, written in pictures.items():
        with inside(pattern):
            # A list holds definitions of whole sets, whose pictures name themselves.
            entries = written if isinstance(written, list) else [written | {"file": str(pattern)}]
            for layer in expander.expand(entries):
                name = f"{prefix}{str(layer.pop('file')).removesuffix('.png')}.png"
                rendered.append(render_picture(job, name, layer, palette))
    return rendered


def render_picture(job: Job, name: str, picture: dict, palette: Palette) -> Rendered:
    layer = {key: value for key, value in picture.items() if key not in ("size", "insets")}
    size = [round(side) for side in as_pair(picture.get("size", SIZELESS_CANVAS))]
    png = render_svg(job, draw(layer, size, palette).encode())
    if "size" not in picture:
        png = _trimmed(png)
    return Rendered(name, png, _insets(picture["insets"], size) if "insets" in picture else None)


def emit_file(job: Job, path: str, picture: Rendered) -> None:
    job.emit(path, picture.png)
    job.result.pictures.append(Picture(path, list(picture.image.size), picture.insets))


def _trimmed(png: bytes) -> bytes:
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    box = image.getchannel("A").getbbox()
    if not box:
        raise PackError("the picture is empty and has no size")
    return png_bytes(image.crop((box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1)))


def _insets(value: object, size: list[int]) -> list[int]:
    """One number, [horizontal, vertical] or [left, top, right, bottom]."""
    left, top, right, bottom = (as_list(value) * 4)[:4]
    if left + right >= size[0] or top + bottom >= size[1]:
        raise PackError("the insets leave nothing to stretch")
    return [left, top, right, bottom]
