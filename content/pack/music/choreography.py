"""Makes a chart from a score: every gesture falls on a note of the melody or on a stroke of the drums."""

import math
from dataclasses import dataclass
from fractions import Fraction
from itertools import cycle

from pack.music.chart import HOLDS, Gesture, Kind, Spot
from pack.music.score import DRUM_PITCHES, DRUMS, Note, Score

MELODY = "lead"
LEFT, RIGHT = 0, 1
COUNT_IN_BARS = 2  # A flower needs this long to open, so the first bars stay empty.
HALF_BEAT = Fraction(1, 2)
SHORTEST_HOLD_SECONDS = 0.7  # Of the melody's note; the hold ends a little before it.
CHAIN_GAP_SECONDS = (0.2, 0.85)
CHAIN_NODES = (3, 5)
FLICK_LEAP = 5  # Semitones.
# A ring of places on one side, far enough apart that flowers never overlap.
SPOTS = ((-0.54, -0.24), (-0.54, 0.4), (0.12, 0.8), (0.78, 0.4), (0.78, -0.24), (0.12, -0.64))
# The lessons' cards cover the upper half of each side. The outer spots keep clear of the edge, so that the hand
# beside a flower, and a trail's arc out of it, stay on the screen.
LOW_SPOTS = ((-0.8, -0.64), (-0.8, 0), (-0.05, 0), (0.6, 0), (0.6, -0.64), (-0.05, -0.64))
FLOWER_WARNING_SECONDS = 1  # A flower is seen this much more than a bar before its note.


@dataclass(frozen=True)
class Level:
    two_hands: bool  # With one, the chart can be played with a mouse.
    tap_seconds: float  # The least time between two taps of one hand in its lane.
    reach_seconds: float  # The least time that a hand gets to move somewhere else.
    phrases: tuple[Kind, ...]  # What the short notes become, two bars at a time, in turn.
    holds: tuple[Kind, ...]  # What the long notes become, in turn.
    flicks: bool = True  # Whether leaps of the melody are flicked.
    drums: tuple[str, ...] = ()  # The strokes that a free hand plays as well.
    doubles: bool = False  # Whether both hands strike together on the strong beats.
    finest: Fraction = Fraction(1, 12)  # Short notes between these fractions of a beat are left out.
    spots: tuple[Spot, ...] = SPOTS


T, F, C = Kind.TAP, Kind.FLOWER_TAP, Kind.CHAIN
LEVELS = (
    Level(False, 0.45, 0.5, (T, F, F, T, F, C), (Kind.HOLD, Kind.FLOWER_HOLD), flicks=False, finest=Fraction(1)),
    Level(False, 0.25, 0.45, (T, F, T, C, F), HOLDS, finest=HALF_BEAT),
    Level(True, 0.2, 0.33, (F, T, F, C), HOLDS, drums=("snare", "clap", "stick")),
    Level(True, 0.15, 0.25, (F, F, T, F, C), HOLDS, drums=("snare", "clap", "stick", "kick", "conga"), doubles=True),
)


def lesson(kind: Kind) -> Level:
    """A gentle level that asks for one kind of gesture. The short notes of a lesson in holding are tapped."""
    phrases, holds = ((T,), (kind,)) if kind in HOLDS else ((kind,), ())
    return Level(False, 0.55, 0.55, phrases, holds, flicks=False, spots=LOW_SPOTS)


def choreograph(score: Score, level: Level) -> list[Gesture]:
    return _Choreographer(score, level).run()


class _FlowerBed:
    """Hands out the spots of one side in turn, each only once its last flower has gone."""

    def __init__(self, spots: tuple[Spot, ...]):
        self._spots = spots
        self._free_from = [-math.inf] * len(spots)
        self._next = 0

    def take(self, count: int, appears: float, gone: float) -> tuple[Spot, ...]:
        indices = [(self._next + offset) % len(self._spots) for offset in range(count)]
        if any(self._free_from[index] > appears for index in indices):
            return ()
        for index in indices:
            self._free_from[index] = gone
        self._next += count
        return tuple(self._spots[index] for index in indices)


class _Choreographer:
    def __init__(self, score: Score, level: Level):
        self._score = score
        self._level = level
        self._first_beat = COUNT_IN_BARS * score.beats_per_bar
        self._melody = [note for note in score.notes_of(MELODY) if note.beat >= self._first_beat and self._counts(note)]
        self._gestures: list[Gesture] = []
        self._beds = (_FlowerBed(level.spots), _FlowerBed(level.spots))
        self._hold_kinds = cycle(level.holds)

    def run(self) -> list[Gesture]:
        for index, note in enumerate(self._melody):
            # The notes of a chain were placed with its first.
            if not self._gestures or note.beat > self._gestures[-1].beats[-1]:
                self._place_melody_note(index)
        pitches = {DRUM_PITCHES[name] for name in self._level.drums}
        for beat in sorted({note.beat for note in self._score.notes_of(DRUMS) if note.pitch in pitches}):
            self._place_stroke(beat)
        return self._gestures

    def _counts(self, note: Note) -> bool:
        return note.beat % self._level.finest == 0 or note.length >= 1

    def _place_melody_note(self, index: int) -> None:
        sides = self._sides_for(index)
        for kind, beats in self._wishes(index):
            if any(self._try(kind, side, beats) for side in sides):
                return

    def _wishes(self, index: int) -> list[tuple[Kind, tuple[Fraction, ...]]]:
        """What the note could become, the best first."""
        note = self._melody[index]
        phrase = (note.beat - self._first_beat) // (2 * self._score.beats_per_bar)
        style = self._level.phrases[phrase % len(self._level.phrases)]
        wishes = []
        if style is Kind.CHAIN and (nodes := self._chain_from(index)):
            wishes.append((Kind.CHAIN, nodes))
        if self._level.holds and (end := self._hold_end(index)):
            wishes += [(next(self._hold_kinds), (note.beat, end)), (Kind.HOLD, (note.beat, end))]
        if style is Kind.FLICK or (self._level.flicks and style is Kind.TAP and self._leaps(index)):
            wishes.append((Kind.FLICK, (note.beat,)))
        if style in (Kind.FLOWER_TAP, Kind.CHAIN):
            wishes.append((Kind.FLOWER_TAP, (note.beat,)))
        return [*wishes, (Kind.TAP, (note.beat,))]

    def _sides_for(self, index: int) -> tuple[int, int]:
        """Two hands take turns; one hand changes sides with the bars."""
        if self._level.two_hands and self._gestures:
            first = 1 - self._gestures[-1].side
        else:
            first = self._melody[index].beat // self._score.beats_per_bar % 2
        return first, 1 - first

    def _leaps(self, index: int) -> bool:
        return index > 0 and abs(self._melody[index].pitch - self._melody[index - 1].pitch) >= FLICK_LEAP

    def _hold_end(self, index: int) -> Fraction | None:
        """Early enough for the hand to reach the next note; none when the note is too short to hold."""
        note = self._melody[index]
        if self._between(note.beat, note.beat + note.length) < SHORTEST_HOLD_SECONDS:
            return None
        end = note.beat + note.length - HALF_BEAT
        if not self._level.two_hands and index + 1 < len(self._melody):
            while end > note.beat and self._between(end, self._melody[index + 1].beat) < self._level.reach_seconds:
                end -= HALF_BEAT
        return end if end - note.beat >= 1 else None

    def _chain_from(self, index: int) -> tuple[Fraction, ...]:
        shortest_gap = max(CHAIN_GAP_SECONDS[0], self._level.tap_seconds)
        nodes = [self._melody[index].beat]
        for note in self._melody[index + 1 :]:
            gap = self._between(nodes[-1], note.beat)
            if gap > CHAIN_GAP_SECONDS[1] or len(nodes) == CHAIN_NODES[1]:
                break
            if gap >= shortest_gap:
                nodes.append(note.beat)
        return tuple(nodes) if len(nodes) >= CHAIN_NODES[0] else ()

    def _place_stroke(self, beat: Fraction) -> None:
        if beat < self._first_beat or beat % HALF_BEAT:
            return
        struck = [other for gesture in self._gestures for other in gesture.beats]
        may_double = self._level.doubles and beat % self._score.beats_per_bar % 2 == 0
        nearest = min((abs(other - beat) for other in struck if other != beat or not may_double), default=math.inf)
        if nearest >= HALF_BEAT and not self._try(Kind.TAP, int(beat) % 2, (beat,)):
            self._try(Kind.TAP, 1 - int(beat) % 2, (beat,))

    def _try(self, kind: Kind, side: int, beats: tuple[Fraction, ...]) -> bool:
        wanted = Gesture(kind, side, beats)
        if not all(self._can_play_both(wanted, other) for other in self._gestures):
            return False
        spots = ()
        if kind.flower_mode:
            count = {Kind.CHAIN: len(beats), Kind.PATH: 3}.get(kind, 1)
            appears = self._score.seconds(beats[0] - self._score.beats_per_bar) - FLOWER_WARNING_SECONDS
            spots = self._beds[side].take(count, appears, self._score.seconds(beats[-1]))
            if not spots:
                return False
        self._gestures.append(Gesture(kind, side, beats, spots))
        return True

    def _can_play_both(self, one: Gesture, other: Gesture) -> bool:
        same_side = one.side == other.side
        if self._level.two_hands and not same_side:
            return True
        first, second = (one, other) if one.beats[0] < other.beats[0] else (other, one)
        if second.beats[0] - first.beats[-1] > self._score.beats_per_bar:
            return True
        stays_put = same_side and first.kind is Kind.TAP and second.kind in (Kind.TAP, Kind.HOLD, Kind.FLICK)
        needed = self._level.tap_seconds if stays_put else self._level.reach_seconds
        return self._between(first.beats[-1], second.beats[0]) >= needed

    def _between(self, start: Fraction, end: Fraction) -> float:
        return self._score.seconds(end) - self._score.seconds(start)
