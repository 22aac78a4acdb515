"""What a chart asks of the player, and the file that the game reads it from."""

from dataclasses import dataclass
from enum import Enum
from fractions import Fraction

from pack.music.score import Score

NOTE, TEMPO_CHANGE, ENTER_FEVER, EXIT_FEVER = 0, 4, 5, 6
TAP, FLICK, HOLD_START, HOLD_END, TURN_NODE, TURN_END = range(1, 7)
NO_FLOWER, CIRCLE_FLOWER, LONG_FLOWER = range(3)

Spot = tuple[float, float]


class Kind(Enum):
    """A gesture, with the flower mode of its notes."""

    TAP = ("tap", NO_FLOWER)
    FLOWER_TAP = ("flower tap", CIRCLE_FLOWER)
    FLICK = ("flick", NO_FLOWER)
    HOLD = ("hold", NO_FLOWER)
    FLOWER_HOLD = ("flower hold", LONG_FLOWER)
    PATH = ("path", CIRCLE_FLOWER)
    CHAIN = ("chain", CIRCLE_FLOWER)

    def __init__(self, label: str, flower_mode: int):
        self.label = label
        self.flower_mode = flower_mode


HOLDS = (Kind.HOLD, Kind.FLOWER_HOLD, Kind.PATH)


@dataclass(frozen=True)
class Gesture:
    kind: Kind
    side: int
    beats: tuple[Fraction, ...]  # One for a tap or a flick, start and end for a hold, every node for a chain.
    spots: tuple[Spot, ...] = ()


def chart_file(score: Score, gestures: list[Gesture]) -> dict:
    events = [event for gesture in gestures for event in _note_events(gesture)] + _passage_events(score)
    return {
        "beat_per_bar": score.beats_per_bar,
        "beat_per_whole_note": 4,
        "start_music_bpm": score.passages[0].tempo,
        "music_start_time_in_beat": 0,
        "NoteList": sorted(events, key=lambda event: event["m_fTimeInBeat"]),
    }


def _note_events(gesture: Gesture) -> list[dict]:
    if gesture.kind is Kind.CHAIN:
        operations = [TURN_NODE] * (len(gesture.beats) - 1) + [TURN_END]
    elif gesture.kind in HOLDS:
        operations = [HOLD_START, HOLD_END]
    else:
        operations = [FLICK if gesture.kind is Kind.FLICK else TAP]
    return [
        _event(beat, NOTE, gesture.spots[index:] if gesture.kind is Kind.CHAIN else gesture.spots)
        | {"m_operation": operation, "m_operationSide": gesture.side, "m_operationFlowerBorn": gesture.kind.flower_mode}
        for index, (beat, operation) in enumerate(zip(gesture.beats, operations))
    ]


def _passage_events(score: Score) -> list[dict]:
    events = []
    for before, passage in zip(score.passages, score.passages[1:]):
        if passage.tempo != before.tempo:
            events.append(_event(passage.start, TEMPO_CHANGE) | {"m_fBPM": passage.tempo})
        if passage.fever != before.fever:
            kind = ENTER_FEVER if passage.fever else EXIT_FEVER
            events.append(_event(passage.start, kind) | {"m_bIsEnterFever": passage.fever})
    return events


def _event(beat: Fraction | int, kind: int, spots: tuple[Spot, ...] = ()) -> dict:
    three_spots = (*spots, (0, 0), (0, 0), (0, 0))[:3]
    return {
        "m_fTimeInBeat": round(float(beat), 6),
        "m_type": kind,
        "m_strText": "",
        "m_operation": TAP,
        "m_operationSide": 0,
        "m_operationFlowerBorn": NO_FLOWER,
        **{f"m_vFlowerPosition{index}": {"x": x, "y": y} for index, (x, y) in enumerate(three_spots)},
        "m_fFlowerLineLength": 1,
        "m_fFlowerLineRadiusScale": 1,
        "m_nHot": 0,
        "m_fBPM": 120,
        "m_bIsEnterFever": False,
        "m_bPreOneBarBornFlower": True,
    }
