"""A small content folder to run the real packer on."""

import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from pack.packer import Report, pack  # noqa: E402

KEY, MARKER = b"secretword", b"marker"


def decipher(data: bytes, key: bytes = KEY) -> bytes:
    """XXTEA's published deciphering, written apart from the packer's enciphering."""
    words = list(struct.unpack(f"<{len(data) // 4}I", data))
    keys = struct.unpack("<4I", key.ljust(16, b"\0"))
    for cycle in range(6 + 52 // len(words), 0, -1):
        total = cycle * 0x9E3779B9 % 2**32
        for p in reversed(range(len(words))):
            z, y = words[p - 1], words[(p + 1) % len(words)]
            mix = ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((total ^ y) + (keys[p & 3 ^ total >> 2 & 3] ^ z))
            words[p] = (words[p] - mix) % 2**32
    return struct.pack(f"<{len(words)}I", *words)[: words[-1]]


class Workshop(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = self.root / "content", self.root / "out"
        self.write("app/Config/deployment.conf", f"resource_key = {KEY.decode()}\nresource_marker = {MARKER.decode()}")
        self.write("look/palette.yaml", '{red: "#FF0000", blue: "#0000FF"}')

    def write(self, name: str, text: str) -> None:
        path = self.content / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def pack(self) -> Report:
        return pack(self.content, self.out, self.root / "cache", workers=2)

    def read_json(self, name: str):
        data = (self.out / name).read_bytes()
        return json.loads(decipher(data[len(MARKER) :]) if data.startswith(MARKER) else data)
