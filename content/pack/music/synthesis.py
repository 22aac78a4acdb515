"""Turns scores into samples through the sound font, and samples into Ogg Vorbis. Samples are interleaved stereo."""

import math
import tempfile
from array import array
from collections.abc import Iterator
from pathlib import Path

import mido

from pack.job import run_tool
from pack.music.score import DRUMS, Score

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
SAMPLE_RATE = 44_100
CHANNELS = 2
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [channel for channel in range(16) if channel != DRUM_CHANNEL]
VOLUME, PAN, REVERB = 7, 10, 91  # MIDI controllers.
TICKS_PER_BEAT = 500  # At MIDI's default tempo a tick is then a millisecond.
SOUNDING_SHARE = 0.94  # Of a note's length; the rest lets a repeated note be heard.
CEILING = 0.93 * 32767
SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.62,
    "synth.reverb.damp": 0.4,
    "synth.reverb.width": 1,
    "synth.reverb.level": 0.7,
}


def sample_index(seconds: float) -> int:
    return round(seconds * SAMPLE_RATE) * CHANNELS


def render(score: Score, tail_seconds: float) -> array:
    """The score and what rings on after it, as floats."""
    seconds = score.seconds(score.end) + tail_seconds
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        _to_midi(score, seconds).save(midi)
        settings = [f"-o{name}={value}" for name, value in SETTINGS.items()]
        run_tool("fluidsynth", "-niq", *settings, f"-r{SAMPLE_RATE}", "-Traw", "-Ofloat", "-F", raw, SOUND_FONT, midi)
        samples = array("f", raw.read_bytes())
    count = sample_index(seconds)
    return samples[:count] + array("f", [0]) * (count - len(samples))


def master(samples: array, loudness: float) -> array:
    """16-bit samples whose root mean square is about `loudness` of full scale. Peaks are rounded off, never cut."""
    probe = samples[::7]
    gain = loudness / math.sqrt(math.fsum(sample * sample for sample in probe) / len(probe))
    return array("h", [int(CEILING * math.tanh(sample * gain)) for sample in samples])


def faded(samples: array, in_seconds: float, out_seconds: float) -> array:
    result = array("h", samples)
    rising, falling = sample_index(in_seconds), min(sample_index(out_seconds), len(samples))
    for index in range(rising):
        result[index] = result[index] * index // rising
    for index in range(falling):
        result[-1 - index] = result[-1 - index] * index // falling
    return result


def encode(samples: array) -> bytes:
    # A fixed serial number makes the file the same on every run.
    options = ["--quiet", "--raw", f"--raw-rate={SAMPLE_RATE}", f"--raw-chan={CHANNELS}", "--quality=3", "--serial=1"]
    return run_tool("oggenc", *options, "-", feed=samples.tobytes())


def _to_midi(score: Score, seconds: float) -> mido.MidiFile:
    events = [*_events(score), (round(seconds * 1000), mido.MetaMessage("end_of_track"))]
    track, previous = mido.MidiTrack(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        track.append(message.copy(time=time - previous))
        previous = time
    return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track])


def _events(score: Score) -> Iterator[tuple[int, mido.Message]]:
    for (name, part), melodic_channel in zip(score.parts.items(), MELODIC_CHANNELS):
        channel = DRUM_CHANNEL if name == DRUMS else melodic_channel
        yield 0, mido.Message("program_change", channel=channel, program=part.instrument)
        for control, value in ((VOLUME, part.volume), (PAN, 64 + part.pan), (REVERB, part.reverb)):
            yield 0, mido.Message("control_change", channel=channel, control=control, value=value)
        for note in score.notes_of(name):
            start, end = score.seconds(note.beat), score.seconds(note.beat + note.length)
            release = start + (end - start) * SOUNDING_SHARE
            yield round(start * 1000), mido.Message("note_on", channel=channel, note=note.pitch, velocity=note.velocity)
            yield round(release * 1000), mido.Message("note_off", channel=channel, note=note.pitch)
