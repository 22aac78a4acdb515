"""NAME.svg: one picture, NAME.png."""

from pack.art.pictures import Rendered, emit_file, render_svg
from pack.job import Job

SUFFIX = ".svg"


def run(job: Job) -> None:
    path = f"{job.stem}.png"
    emit_file(job, path, Rendered(path, render_svg(job, job.source.read_bytes())))
