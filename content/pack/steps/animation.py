"""NAME.gaf.yaml: the vector animation NAME.gaf. NAME.skeleton.yaml: the skeleton NAME.json with NAME.atlas."""

from pathlib import Path

from pack.art.pictures import art_inputs, load_art, render_pictures
from pack.art.sheets import emit_atlas
from pack.errors import PackError, check_keys
from pack.job import Job, Picture
from pack.nodes import FONT, LIBRARY, NodeCompiler, node_inputs
from pack.recipes import library_files, load_recipe

VECTOR, SKELETON = SUFFIX = (".gaf.yaml", ".skeleton.yaml")
USES_PICTURES = True

KEYS = ("size", "fps", "frames", "animations", "parts")


def inputs(job: Job) -> set[Path]:
    return {*node_inputs(job), *art_inputs(job)}


def run(job: Job) -> None:
    recipe, expander = load_recipe(job.source, library_files(job.content, LIBRARY))
    compiler = NodeCompiler(job, _own_frames(job, recipe.pop("pictures", {}), recipe.pop("atlas", None)))
    animation = expander.expand(recipe)
    check_keys(animation, KEYS)
    if animation.get("frames", 0) < 1:
        raise PackError("an animation needs `frames`")
    animation["parts"] = [compiler.compile(part) for part in animation["parts"]]
    ending = ".gaf" if job.suffix == VECTOR else ".json"
    job.emit_json(job.stem + ending, animation | {"atlases": compiler.atlases, "font": FONT})


def _own_frames(job: Job, pictures: dict, atlas_name: str | None) -> dict[str, Picture]:
    """All atlases share one cache in the game, so these frames carry the animation's path in their names."""
    if not pictures:
        if job.suffix == SKELETON:
            raise PackError("a skeleton needs `pictures` for its atlas")
        return {}
    prefix = f"{job.stem.partition('/')[2]}/"
    rendered = render_pictures(job, pictures, load_art(job, job.source)[1], prefix)
    stem = f"{job.folder}/{atlas_name}" if atlas_name else job.stem
    frames = emit_atlas(job, stem + (".plist" if job.suffix == VECTOR else ".atlas"), rendered)
    return {frame.name.removeprefix(prefix): frame for frame in frames}
