"""NAME.json.yaml: a JSON file written as a recipe, whose `data` is the document."""

from pack.errors import check_keys
from pack.job import Job
from pack.recipes import load_recipe

SUFFIX = ".json.yaml"


def run(job: Job) -> None:
    recipe, expander = load_recipe(job.source, [])
    check_keys(recipe, ("data",))
    job.emit_json(f"{job.stem}.json", expander.expand(recipe["data"]))
