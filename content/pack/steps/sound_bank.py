"""NAME.bank.yaml: the bank NAME.ckb of short sounds, each a one-bar score."""

import json
from array import array
from pathlib import PurePosixPath

from pack.errors import check_keys, inside
from pack.job import Job
from pack.music.score import load_source, read_score
from pack.music.synthesis import CEILING, CHANNELS, SAMPLE_RATE, faded, render

SUFFIX = ".bank.yaml"


def run(job: Job) -> None:
    source = load_source(job.source)
    check_keys(source, ("parts", "sounds"))
    clips = {}
    for name, sound in source["sounds"].items():
        with inside(name):
            clips[name] = _clip(source["parts"], **sound)
    header = {
        "name": PurePosixPath(job.stem).name,
        "rate": SAMPLE_RATE,
        "sounds": [{"name": name, "frames": len(clip) // CHANNELS} for name, clip in clips.items()],
    }
    job.emit(f"{job.stem}.ckb", json.dumps(header).encode() + b"\n" + b"".join(map(array.tobytes, clips.values())))


def _clip(parts: dict, seconds: float, ring: float = 0.5, peak: float = 0.45, **lines: str) -> array:
    """The lines fill `seconds` and die away over `ring` more."""
    check_keys(lines, parts)
    source = {
        "tempo": 60 / seconds,
        "beats": 1,
        "parts": {name: parts[name] for name in lines},
        "sections": {"sound": {"chords": "C", **lines}},
        "form": ["sound"],
    }
    samples = render(read_score(source), ring)
    gain = peak * CEILING / max(map(abs, samples))
    return faded(array("h", [int(sample * gain) for sample in samples]), 0, ring)
