"""Reads the lines of a score. Bars are parted by "|", and a bar's tokens share its length evenly."""

import re
from collections.abc import Iterator
from dataclasses import dataclass, replace
from fractions import Fraction

from pack.errors import PackError, unknown

SUSTAIN, REST, WHOLE_CHORD = "-", ".", "*"
OCTAVE = 12
LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
}
# A degree of the current chord, as the index of its tone and the octaves above the root.
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "7": (3, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}


@dataclass(frozen=True)
class Token:
    beat: Fraction
    length: Fraction
    text: str


@dataclass(frozen=True)
class Chord:
    root: int  # 0 is C.
    intervals: tuple[int, ...]

    def degree(self, name: str, lowest: int) -> int:
        """The pitch of a degree, with the root in the octave from `lowest` up. A triad's seventh is its octave."""
        index, octaves = DEGREES[name]
        return _at_or_above(self.root, lowest) + (*self.intervals, OCTAVE)[index] + OCTAVE * octaves

    def voicing(self, lowest: int) -> list[int]:
        """Every tone within one octave, so that neighbouring chords move in small steps."""
        return sorted(_at_or_above(self.root + interval, lowest) for interval in self.intervals)


def count_bars(line: str) -> int:
    return line.count("|") + 1


def read_line(line: str, bar_count: int, beats_per_bar: int) -> Iterator[Token]:
    """The sounding tokens of `bar_count` bars. A shorter line repeats."""
    bars = [bar.split() for bar in line.split("|")]
    if not all(bars) or bar_count % len(bars):
        raise PackError(f"'{line}' has an empty bar, or its bars do not fill {bar_count} evenly")
    sounding = None
    for index in range(bar_count):
        texts = bars[index % len(bars)]
        step = Fraction(beats_per_bar, len(texts))
        for place, text in enumerate(texts):
            if text == SUSTAIN:
                sounding = sounding and replace(sounding, length=sounding.length + step)
                continue
            if sounding:
                yield sounding
            sounding = None if text == REST else Token(index * beats_per_bar + place * step, step, text)
    if sounding:
        yield sounding


def read_pitch(text: str) -> int:
    """The MIDI number of a name such as "f#4" or "bb3"; "c4" is 60."""
    match = re.fullmatch(r"([a-g])([#b]?)([0-8])", text)
    if not match:
        raise PackError(f"unknown note '{text}'")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]] + OCTAVE * (int(match[3]) + 1)


def read_chord(text: str) -> Chord:
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", text)
    if not match or match[3] not in CHORD_KINDS:
        raise unknown("chord", text, ())
    return Chord(LETTERS[match[1].lower()] + ACCIDENTALS[match[2]], CHORD_KINDS[match[3]])


def read_pitches(text: str, chord: Chord, lowest: int) -> list[int]:
    """What one token sounds: a note, a degree of the chord, the whole chord, or several of these joined by "+"."""
    if text == WHOLE_CHORD:
        return chord.voicing(lowest)
    return [chord.degree(name, lowest) if name in DEGREES else read_pitch(name) for name in text.split("+")]


def _at_or_above(pitch_class: int, lowest: int) -> int:
    return lowest + (pitch_class - lowest) % OCTAVE
