"""The resource cipher: a marker, then XXTEA over the plain words and the plain length."""

import struct
from dataclasses import dataclass
from pathlib import Path

from pack.errors import PackError

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF
KEY_BYTES = 16


@dataclass(frozen=True)
class Cipher:
    key: bytes
    marker: bytes

    @staticmethod
    def from_settings(path: Path) -> "Cipher":
        """Reads the `name = value` lines that the game reads too."""
        lines = path.read_text(encoding="utf-8").splitlines() if path.is_file() else []
        pairs = (line.split("=", 1) for line in lines if "=" in line)
        settings = {name.strip(): value.strip().encode() for name, value in pairs}
        if not settings.get("resource_key") or not settings.get("resource_marker"):
            raise PackError(f"{path}: resource_key and resource_marker must be set")
        return Cipher(settings["resource_key"], settings["resource_marker"])

    def encipher(self, plain: bytes) -> bytes:
        padded = plain + bytes(-len(plain) % 4)
        words = [*struct.unpack(f"<{len(padded) // 4}I", padded), len(plain)]
        key = struct.unpack("<4I", self.key[:KEY_BYTES].ljust(KEY_BYTES, b"\0"))
        count = len(words)
        total = 0
        left = words[-1]
        for _ in range(6 + 52 // count):
            total = (total + DELTA) & MASK
            keys = [key[i ^ (total >> 2 & 3)] for i in range(4)]
            for i in range(count):
                right = words[i + 1 - count]  # The last word's right neighbour is the first.
                shifted = (left >> 5 ^ right << 2) + (right >> 3 ^ left << 4)
                left = words[i] = (words[i] + (shifted ^ (total ^ right) + (keys[i & 3] ^ left))) & MASK
        return self.marker + struct.pack(f"<{count}I", *words)


def is_enciphered(path: str) -> bool:
    """Layouts and charts are; what the audio kit opens and the files under Config/ never are."""
    return path.endswith(".csb") or path.startswith("served/MusicGameData/")
