"""Brings the output folder in line with the packed files, touching only what differs."""

import json
import os
from pathlib import Path

from pack.cache import Cache, write_atomically
from pack.job import Output

FOLDERS = ("app", "served", "documents")
STATE = ".installed.json"


def install(files: dict[str, Output], out: Path, cache: Cache) -> None:
    _remove_stale(files, out)
    state_path = out / STATE
    before = json.loads(state_path.read_bytes()) if state_path.exists() else {}
    after = {}
    for path, output in files.items():
        target = out / path
        if not target.exists() or before.get(path) != [output.blob, target.stat().st_mtime_ns]:
            write_atomically(target, cache.read(output.blob))
        after[path] = [output.blob, target.stat().st_mtime_ns]
    if after != before:
        write_atomically(state_path, json.dumps(after).encode())


def _remove_stale(files: dict[str, Output], out: Path) -> None:
    for root in FOLDERS:
        for folder, _, names in os.walk(out / root, topdown=False):
            prefix = Path(folder).relative_to(out).as_posix()
            for name in names:
                if f"{prefix}/{name}" not in files:
                    os.remove(os.path.join(folder, name))
            if not os.listdir(folder):
                os.rmdir(folder)
