"""NAME.layout.yaml: the layout NAME.csb. The recipe is the root node, which covers the screen unless it has a size."""

from pack.job import Job
from pack.nodes import FONT, LIBRARY, NodeCompiler, node_inputs
from pack.recipes import library_files, load_recipe

SUFFIX = ".layout.yaml"
USES_PICTURES = True
inputs = node_inputs

ROOT = {"name": "Scene", "size": [1136, 640]}
DEFAULT_FPS = 60


def run(job: Job) -> None:
    recipe, expander = load_recipe(job.source, library_files(job.content, LIBRARY))
    fps = recipe.pop("fps", DEFAULT_FPS)
    compiler = NodeCompiler(job)
    root = compiler.compile(ROOT | expander.expand(recipe))
    job.emit_json(f"{job.stem}.csb", {"atlases": compiler.atlases, "font": FONT, "fps": fps, "root": root})
