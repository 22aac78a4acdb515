"""Finds the steps, and the step of each source."""

import importlib
import pkgutil
import re
from collections.abc import Iterator
from functools import cache
from pathlib import Path
from types import ModuleType

from pack import steps
from pack.cache import digest
from pack.job import ROOTS

PACKAGE = Path(__file__).resolve().parent
IMPORT = re.compile(r"^from pack((?:\.\w+)*) import (\([^)]*\)|.*)", re.MULTILINE)


@cache
def steps_by_suffix() -> dict[str, ModuleType]:
    found = {}
    for module in pkgutil.iter_modules(steps.__path__):
        step = importlib.import_module(f"{steps.__name__}.{module.name}")
        for suffix in [step.SUFFIX] if isinstance(step.SUFFIX, str) else step.SUFFIX:
            found[suffix] = step
    return found


def find_sources(content: Path, folder: Path | None = None) -> Iterator[tuple[Path, str]]:
    """Every source with the suffix that claims it. Only what lies under an output root is copied unclaimed."""
    for path in sorted((folder or content).iterdir()):
        if path.name.startswith(".") or path == PACKAGE:
            continue
        suffix = max((suffix for suffix in steps_by_suffix() if path.name.endswith(suffix)), key=len)
        if path.is_dir() and not suffix:
            yield from find_sources(content, path)
        elif suffix or path.relative_to(content).parts[0] in ROOTS:
            yield path, suffix


def files_of(source: Path) -> list[Path]:
    return sorted(path for path in source.rglob("*") if path.is_file()) if source.is_dir() else [source]


@cache
def code_digest(step: ModuleType) -> str:
    """Covers the step and what it imports of the packer, so that a change to one step leaves the others cached."""
    texts: dict[Path, str] = {}
    waiting = [Path(step.__file__), PACKAGE / "job.py"]
    while waiting:
        path = waiting.pop()
        if path in texts or not path.is_file():
            continue
        texts[path] = path.read_text(encoding="utf-8")
        for module, names in IMPORT.findall(texts[path]):
            base = PACKAGE.joinpath(*module.split("."))
            waiting += [base.with_suffix(".py"), *(base / f"{name}.py" for name in re.findall(r"\w+", names))]
    return digest(*(texts[path] for path in sorted(texts)))
