"""NAME.font.yaml: the bitmap font NAME.fnt with NAME.png. The recipe is a text layer, plus its `characters`."""

import math
from pathlib import PurePosixPath

from pack.art.fonts import text_width
from pack.art.pictures import art_inputs, load_art, render_picture
from pack.art.sheets import pack_sheet
from pack.colors import Palette
from pack.job import Job, Picture

SUFFIX = ".font.yaml"
inputs = art_inputs

DEFAULT_MARGIN = 8  # Room around a glyph for its outline, glow and shadow.
BASE_SHARE = 0.85  # Of a line's height, from its top to the baseline.


def run(job: Job) -> None:
    recipe, expander = load_art(job, job.source)
    style = expander.expand(recipe)
    characters = dict.fromkeys(str(style.pop("characters")))
    margin, spacing, px = style.pop("margin", DEFAULT_MARGIN), style.pop("spacing", 0), style["px"]
    palette = Palette(job.content)

    glyphs, advances = [], {}
    for character in characters:
        width = math.ceil(text_width(character, px))
        advances[character] = width + spacing
        picture = style | {"text": character, "size": [width + 2 * margin, px + 2 * margin]}
        glyphs.append(render_picture(job, character, picture, palette))
    sheet = pack_sheet(glyphs, job.cache)

    name = PurePosixPath(job.stem).name
    lines = [
        f'info face="{name}" size={px}',
        f"common lineHeight={px} base={round(px * BASE_SHARE)} scaleW={sheet.size[0]} scaleH={sheet.size[1]} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, (x, y, width, height) in sorted(sheet.frames.items()):
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} "
            f"xoffset={spacing // 2 - margin} yoffset={-margin} xadvance={advances[character]} page=0"
        )
    job.emit(f"{job.stem}.fnt", "\n".join(lines) + "\n")
    job.emit(f"{job.stem}.png", sheet.png)
    job.result.pictures.append(Picture(f"{job.stem}.fnt", list(sheet.size)))
