"""The command line."""

import argparse
import os
import sys
import time
from pathlib import Path

from pack.errors import PackError
from pack.packer import pack

CONTENT = Path(__file__).resolve().parent.parent


def main() -> int:
    parser = argparse.ArgumentParser(prog="pack", description="Makes the game's resources from their sources.")
    parser.add_argument("--out", type=Path, required=True, help="receives app/, served/ and documents/")
    parser.add_argument("--content", type=Path, default=CONTENT, help="the folder of sources")
    parser.add_argument("--cache", type=Path, default=CONTENT.parent / "build" / "pack-cache")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="jobs run at the same time")
    options = parser.parse_args()

    started = time.monotonic()
    try:
        report = pack(options.content.resolve(), options.out, options.cache, options.jobs)
    except PackError as error:
        for line in str(error).splitlines():
            print(f"error: {line}", file=sys.stderr)
        return 1
    seconds = time.monotonic() - started
    print(f"packed {report.sources} sources ({report.rebuilt} rebuilt) into {report.files} files in {seconds:.1f} s")
    return 0
