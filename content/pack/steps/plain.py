"""Any file that no other step claims is copied as it is."""

import json

from pack.errors import PackError
from pack.job import Job

SUFFIX = ""


def run(job: Job) -> None:
    data = job.source.read_bytes()
    if job.source.suffix == ".yaml":
        raise PackError("the name does not say what kind of recipe this is (see docs/content.md)")
    if job.source.suffix == ".json":
        json.loads(data)
    job.emit(job.name, data)
