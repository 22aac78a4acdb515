"""NAME.installed holds the file name of an installed font, which becomes NAME."""

from pack.art.fonts import installed_font
from pack.job import Job

SUFFIX = ".installed"


def run(job: Job) -> None:
    job.emit(job.stem, installed_font(job.source.read_text(encoding="utf-8").strip()).read_bytes())
