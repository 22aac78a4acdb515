"""What a step sees of the packer: one source, and a place to put what it makes of it."""

import hashlib
import json
import subprocess
from dataclasses import asdict, dataclass, field
from pathlib import Path, PurePosixPath

from pack.cache import Cache
from pack.cipher import Cipher, is_enciphered
from pack.errors import PackError

ROOTS = ("app", "served", "catalogues")


@dataclass(frozen=True)
class Output:
    blob: str  # The key of the file's bytes in the cache.
    md5: str  # Of the deciphered bytes, as the game sums them.
    size: int

    @staticmethod
    def of(cache: Cache, stored: bytes, plain: bytes | None = None) -> "Output":
        return Output(cache.store(stored), hashlib.md5(stored if plain is None else plain).hexdigest(), len(stored))


@dataclass(frozen=True)
class Picture:
    """A picture, or a bitmap font, that layouts and animations may name."""

    name: str  # A frame's name; for a file of its own, its output path.
    size: list[int]
    insets: list[int] | None = None  # Left, top, right and bottom borders that a nine-slice does not stretch.
    atlas: str | None = None  # Output path of the property list that holds the frame.


@dataclass
class Result:
    outputs: dict[str, Output] = field(default_factory=dict)
    pictures: list[Picture] = field(default_factory=list)

    def to_bytes(self) -> bytes:
        return json.dumps(asdict(self)).encode()

    @staticmethod
    def from_bytes(data: bytes) -> "Result":
        fields = json.loads(data)
        outputs = {path: Output(**output) for path, output in fields["outputs"].items()}
        return Result(outputs, [Picture(**picture) for picture in fields["pictures"]])


@dataclass
class Job:
    content: Path  # The folder of all sources.
    source: Path
    suffix: str  # The ending by which the step claimed the source.
    cache: Cache
    cipher: Cipher
    pictures: list[Picture]  # Every picture of the game, for a step that sets USES_PICTURES.
    result: Result = field(default_factory=Result)

    @property
    def name(self) -> str:
        """The source's path inside content/."""
        return self.source.relative_to(self.content).as_posix()

    @property
    def stem(self) -> str:
        """`name` without the step's suffix: "app/UI/shop/shop" for "app/UI/shop/shop.layout.yaml"."""
        return self.name.removesuffix(self.suffix)

    @property
    def folder(self) -> str:
        return str(PurePosixPath(self.name).parent)

    def emit(self, path: str, data: bytes | str) -> None:
        """Adds an output. `path` begins with "app/" (shipped) or "served/" (downloaded); ciphering is seen to."""
        parts = PurePosixPath(path).parts
        if parts[0] not in ROOTS or ".." in parts:
            raise PackError(f"'{path}' lies outside {', '.join(ROOTS)}")
        if path in self.result.outputs:
            raise PackError(f"'{path}' is made twice")
        plain = data.encode() if isinstance(data, str) else data
        stored = self.cipher.encipher(plain) if is_enciphered(path) else plain
        self.result.outputs[path] = Output.of(self.cache, stored, plain)

    def emit_json(self, path: str, value: object) -> None:
        self.emit(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def run_tool(*command: str | Path, feed: bytes = b"") -> bytes:
    """Runs an installed program and returns what it printed."""
    try:
        finished = subprocess.run(command, input=feed, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise PackError(f"{command[0]} is not installed (see scripts/packages.txt)") from error
    if finished.returncode != 0:
        raise PackError(f"{command[0]}: {finished.stderr.decode(errors='replace').strip()}")
    return finished.stdout
