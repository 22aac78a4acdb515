"""Results kept by the hash of what they were made from. Several packers may share one folder."""

import fcntl
import hashlib
import os
from collections.abc import Callable, Iterator
from contextlib import contextmanager
from pathlib import Path


def digest(*parts: bytes | str) -> str:
    hasher = hashlib.sha256()
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()[:40]


def write_atomically(path: Path, data: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


@contextmanager
def locked(path: Path) -> Iterator[None]:
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield


class Cache:
    def __init__(self, folder: Path):
        self._folder = folder

    def find(self, key: str) -> bytes | None:
        try:
            return self._path(key).read_bytes()
        except FileNotFoundError:
            return None

    def read(self, key: str) -> bytes:
        return self._path(key).read_bytes()

    def store(self, data: bytes) -> str:
        """Keeps `data` under its own hash, which is returned."""
        key = digest(data)
        if not self._path(key).exists():
            write_atomically(self._path(key), data)
        return key

    def remember(self, key: str, make: Callable[[], bytes]) -> bytes:
        """What `make` gives, made once: a second packer waits for the first instead of repeating its work."""
        data = self.find(key)
        if data is None:
            lock = self._path(key).with_suffix(".lock")
            with locked(lock):
                data = self.find(key)
                if data is None:
                    data = make()
                    write_atomically(self._path(key), data)
                lock.unlink(missing_ok=True)
        return data

    def _path(self, key: str) -> Path:
        return self._folder / key[:2] / key[2:]
