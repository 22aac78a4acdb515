"""ANY.art.yaml: many pictures, each a file of its own in the recipe's folder."""

from pack.art.pictures import art_inputs, emit_file, render_recipe
from pack.job import Job

SUFFIX = ".art.yaml"
inputs = art_inputs


def run(job: Job) -> None:
    for picture in render_recipe(job, job.source):
        emit_file(job, f"{job.folder}/{picture.name}", picture)
