"""A score: sections of lines, played in the order of its form, laid out as timed notes."""

from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

import yaml

from pack.errors import check_keys, inside, unknown
from pack.music.notation import Token, count_bars, read_chord, read_line, read_pitch, read_pitches

DRUMS = "drums"
DRUM_PITCHES = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open_hat": 46, "high_tom": 48,
    "crash": 49, "ride": 51, "tambourine": 54, "bongo": 60, "conga": 63, "shaker": 70, "block": 76, "triangle": 81,
}  # fmt: skip
DRUM_VELOCITIES = {"X": 118, "x": 96, "o": 62}
SCORE_KEYS = ("tempo", "beats", "parts", "grooves", "band", "sections", "form")
SECTION_KEYS = ("like", "chords", "tempo", "fever")


@dataclass(frozen=True)
class Part:
    instrument: int = 0  # A General MIDI program, from 0; for the drums, the kit.
    volume: int = 90
    pan: int = 0  # -64 is left.
    reverb: int = 50
    lowest: str = "g3"  # Where chords and their degrees are placed.
    transpose: int = 0


@dataclass(frozen=True)
class Note:
    part: str
    beat: Fraction
    length: Fraction
    pitch: int
    velocity: int


@dataclass(frozen=True)
class Passage:
    """One playing of a section."""

    start: int
    end: int
    tempo: float
    fever: bool


@dataclass
class Score:
    beats_per_bar: int
    parts: dict[str, Part]
    notes: list[Note] = field(default_factory=list)
    passages: list[Passage] = field(default_factory=list)

    @property
    def end(self) -> int:
        return self.passages[-1].end if self.passages else 0

    def seconds(self, beat: Fraction | int) -> float:
        within = sum((min(beat, p.end) - p.start) * 60 / p.tempo for p in self.passages if p.start < beat)
        return within + max(beat - self.end, 0) * 60 / self.passages[-1].tempo

    def notes_of(self, part: str) -> list[Note]:
        return sorted((note for note in self.notes if note.part == part), key=lambda note: note.beat)


def load_source(path: Path) -> dict:
    try:
        return yaml.safe_load(path.read_text(encoding="utf-8"))
    except yaml.YAMLError as error:
        raise ValueError(error) from error


def read_score(source: dict, further_keys: tuple[str, ...] = ()) -> Score:
    check_keys(source, SCORE_KEYS + further_keys)
    score = Score(source.get("beats", 4), {name: Part(**part) for name, part in source["parts"].items()})
    for name in source["form"]:
        with inside(f"section {name}"):
            _append(score, _section(source, name), source)
    return score


def _section(source: dict, name: str) -> dict:
    """A section's own lines, over those of the section it is like, over the band's."""
    if name not in source["sections"]:
        raise unknown("section", name, source["sections"])
    own = source["sections"][name]
    return (_section(source, own["like"]) if "like" in own else source.get("band", {})) | own


def _append(score: Score, section: dict, source: dict) -> None:
    check_keys(section, (*SECTION_KEYS, *score.parts))
    start, bar_count = score.end, count_bars(section["chords"])

    def tokens(line: object) -> list[Token]:
        return list(read_line(str(line), bar_count, score.beats_per_bar))

    chords = [(token.beat, read_chord(token.text)) for token in tokens(section["chords"])]
    for name, part in score.parts.items():
        line = str(section.get(name, "."))
        if name == DRUMS:
            score.notes += _drum_notes(tokens(line), source.get("grooves", {}), start)
            continue
        for token in tokens(section[line[1:]] if line.startswith("=") else line):
            chord = [chord for beat, chord in chords if beat <= token.beat][-1]
            for pitch in read_pitches(token.text, chord, read_pitch(part.lowest)):
                velocity = _velocity(token.beat, score.beats_per_bar)
                score.notes.append(Note(name, start + token.beat, token.length, pitch + part.transpose, velocity))

    end = start + bar_count * score.beats_per_bar
    score.passages.append(Passage(start, end, section.get("tempo", source["tempo"]), section.get("fever", False)))


def _velocity(beat: Fraction, beats_per_bar: int) -> int:
    """A player leans on the bar's first beat, and a little on the others."""
    return 104 if beat % beats_per_bar == 0 else 96 if beat.denominator == 1 else 88


def _drum_notes(tokens: list[Token], grooves: dict, start: int) -> list[Note]:
    """Each token names a groove, whose rows of strokes are spread over the token's length."""
    notes = []
    for token in tokens:
        if token.text not in grooves:
            raise unknown("groove", token.text, grooves)
        check_keys(grooves[token.text], DRUM_PITCHES)
        for drum, strokes in grooves[token.text].items():
            step = token.length / len(strokes)
            notes += [
                Note(DRUMS, start + token.beat + place * step, step, DRUM_PITCHES[drum], DRUM_VELOCITIES[stroke])
                for place, stroke in enumerate(strokes)
                if stroke != "."
            ]
    return notes
