"""The score notation, and what the shipped songs promise."""

import json
import unittest
from fractions import Fraction
from itertools import pairwise

from workshop import CONTENT, Workshop

from pack.errors import PackError
from pack.music.chart import HOLDS, Gesture, Kind
from pack.music.choreography import choreograph
from pack.music.score import load_source, read_score
from pack.steps.song import SONG_KEYS, levels_of

TUNING = json.loads((CONTENT / "app/Config/musicplayer_config.json").read_text())["note_score_factor"]


def perfect_score(gesture: Gesture) -> int:
    if gesture.kind is Kind.CHAIN:
        return TUNING["score_factor_turn"][0] * len(gesture.beats)
    table = "long" if gesture.kind in HOLDS else "slide" if gesture.kind is Kind.FLICK else "click"
    return TUNING[f"score_factor_{table}"][0]


class Notation(Workshop):
    def test_lines_become_timed_notes(self):
        sections = {
            "a": {"chords": "Am | C G7", "lead": "c4 - - eb4 | - .", "bass": "1 7"},
            "b": {"like": "a", "tempo": 60},
        }
        parts = {"lead": {"transpose": 12}, "bass": {"lowest": "c2"}}
        score = read_score({"tempo": 120, "parts": parts, "sections": sections, "form": ["a", "b"]})
        lead = [(note.beat, note.length, note.pitch) for note in score.notes_of("lead")]
        self.assertEqual(lead, [(0, 3, 72), (3, 3, 75), (8, 3, 72), (11, 3, 75)])
        self.assertEqual([note.pitch for note in score.notes_of("bass")][:4], [45, 57, 36, 53])
        self.assertEqual(score.seconds(Fraction(19, 2)), 5.5)

    def test_an_unknown_note_names_its_file(self):
        self.write("app/x.loop.yaml", "{tempo: 90, parts: {p: {}}, sections: {a: {chords: C, p: h4}}, form: [a]}")
        with self.assertRaisesRegex(PackError, "app/x.loop.yaml: section a: unknown note 'h4'"):
            self.pack()


class ShippedSongs(unittest.TestCase):
    def test_charts_follow_the_music_and_agree_with_the_catalogue(self):
        for song in json.loads((CONTENT / "catalogues/MUSIC.json").read_text()):
            with self.subTest(song["tag"]):
                source = load_source(CONTENT / f"served/Music/{song['tag']}.song.yaml")
                score = read_score(source, SONG_KEYS)
                self.assertEqual(song["bpm"], source["tempo"])
                self.assertTrue("teaches" in source or 60 <= score.seconds(score.end) <= 100)

                charts = [choreograph(score, level) for level in levels_of(source)]
                self.assertEqual([len(chart) for chart in charts], sorted(map(len, charts)))
                heard = {note.beat for note in score.notes}
                for chart, scheme in zip(charts, song["schemes"]):
                    self.assertLessEqual({gesture.beats[0] for gesture in chart}, heard)
                    share = scheme["scores"][-1] / sum(map(perfect_score, chart))
                    self.assertTrue(0.85 < share < 1, f"the best grade of {scheme['tag']} takes {share:.0%}")
                for chart in charts[:2]:
                    for first, second in pairwise(sorted(chart, key=lambda gesture: gesture.beats)):
                        self.assertGreaterEqual(score.seconds(second.beats[0]) - score.seconds(first.beats[-1]), 0.25)
