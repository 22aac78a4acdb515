"""NAME.atlas.yaml, or a folder NAME.frames of recipes and SVG files: the atlas NAME.plist with NAME.png."""

from pathlib import Path

from pack.art.pictures import Rendered, art_inputs, render_recipe, render_svg
from pack.art.sheets import emit_atlas
from pack.errors import PackError, inside
from pack.job import Job
from pack.sources import files_of

SUFFIX = (".atlas.yaml", ".frames")
inputs = art_inputs


def run(job: Job) -> None:
    if job.source.is_dir():
        pictures = [picture for path in files_of(job.source) for picture in _render_member(job, path)]
    else:
        pictures = render_recipe(job, job.source)
    job.result.pictures += emit_atlas(job, f"{job.stem}.plist", pictures)


def _render_member(job: Job, path: Path) -> list[Rendered]:
    """A frame is named by its path inside the folder."""
    name = path.relative_to(job.source).as_posix()
    with inside(name):
        if name.endswith(".svg"):
            return [Rendered(f"{name.removesuffix('.svg')}.png", render_svg(job, path.read_bytes()))]
        if name.endswith(".art.yaml"):
            return render_recipe(job, path, name.removesuffix(path.name))
        raise PackError("an atlas holds only .svg and .art.yaml files")
