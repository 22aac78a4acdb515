"""Runs the jobs that are not cached yet, and installs what all of them made."""

from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from pack.cache import Cache, digest, locked
from pack.cipher import Cipher
from pack.delivery import arrange
from pack.errors import PackError, inside
from pack.install import install
from pack.job import Job, Output, Picture, Result
from pack.sources import code_digest, files_of, find_sources, steps_by_suffix

SETTINGS = "app/Config/deployment.conf"


@dataclass(frozen=True)
class Report:
    sources: int
    rebuilt: int
    files: int


def pack(content: Path, out: Path, cache_folder: Path, workers: int) -> Report:
    cache = Cache(cache_folder)
    cipher = Cipher.from_settings(content / SETTINGS)
    sources = list(find_sources(content))
    runner = _Runner(cache, workers)

    def jobs(uses_pictures: bool, pictures: list[Picture]) -> list[Job]:
        return [
            Job(content, path, suffix, cache, cipher, pictures)
            for path, suffix in sources
            if getattr(steps_by_suffix()[suffix], "USES_PICTURES", False) == uses_pictures
        ]

    results = runner.run(jobs(False, []), "")
    pictures = [picture for result in results.values() for picture in result.pictures]
    results |= runner.run(jobs(True, pictures), digest(repr(pictures)))

    files = arrange(_merge(results), cache)
    with locked(out / ".lock"):
        install(files, out, cache)
    return Report(len(sources), runner.rebuilt, len(files))


class _Runner:
    def __init__(self, cache: Cache, workers: int):
        self._cache = cache
        self._workers = workers
        self._file_digests: dict[Path, str] = {}
        self.rebuilt = 0

    def run(self, jobs: list[Job], salt: str) -> dict[str, Result]:
        """The result of each job by its source's name. Every mistake is reported, not only the first."""
        keys = {job.name: self._key(job, salt) for job in jobs}
        results = {name: self._cache.find(key) for name, key in keys.items()}
        missing = [job for job in jobs if results[job.name] is None]
        self.rebuilt += len(missing)
        mistakes = []
        if missing:
            with ProcessPoolExecutor(min(self._workers, len(missing))) as pool:
                futures = {job.name: pool.submit(_run_job, job, keys[job.name]) for job in missing}
            for name, future in futures.items():
                try:
                    results[name] = future.result()
                except PackError as error:
                    mistakes.append(str(error))
        if mistakes:
            raise PackError("\n".join(mistakes))
        return {name: Result.from_bytes(data) for name, data in results.items()}

    def _key(self, job: Job, salt: str) -> str:
        step = steps_by_suffix()[job.suffix]
        with inside(f"content/{job.name}"):
            paths = files_of(job.source) + (sorted(step.inputs(job)) if hasattr(step, "inputs") else [])
            inputs = [self._digest(path, job.content) for path in paths]
        return digest(code_digest(step), job.name, job.cipher.key, job.cipher.marker, salt, *inputs)

    def _digest(self, path: Path, content: Path) -> str:
        if path not in self._file_digests:
            if not path.is_file():
                raise PackError(f"needs the missing file {path}")
            self._file_digests[path] = digest(str(path).removeprefix(str(content)), path.read_bytes())
        return self._file_digests[path]


def _run_job(job: Job, key: str) -> bytes:
    def make() -> bytes:
        with inside(f"content/{job.name}"):
            steps_by_suffix()[job.suffix].run(job)
        return job.result.to_bytes()

    return job.cache.remember(key, make)


def _merge(results: dict[str, Result]) -> dict[str, Output]:
    outputs, makers = {}, {}
    for name, result in results.items():
        for path, output in result.outputs.items():
            if path in makers:
                raise PackError(f"content/{name}: '{path}' is also made by content/{makers[path]}")
            outputs[path], makers[path] = output, name
    return outputs
