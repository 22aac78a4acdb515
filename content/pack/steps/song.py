"""NAME.song.yaml: a song to play. Its track, its audition and its charts all come from the one score."""

from pathlib import PurePosixPath

from pack.errors import unknown
from pack.job import Job
from pack.music.chart import Kind, chart_file
from pack.music.choreography import LEVELS, Level, choreograph, lesson
from pack.music.score import Score, load_source, read_score
from pack.music.synthesis import encode, faded, master, render, sample_index

SUFFIX = ".song.yaml"
SONG_KEYS = ("teaches", "album", "fallback_chart")
LOUDNESS = 0.17
TAIL_SECONDS = 2.5
AUDITION_SECONDS = 16


def run(job: Job) -> None:
    source = load_source(job.source)
    score = read_score(source, SONG_KEYS)
    tag = PurePosixPath(job.stem).name

    charts = [chart_file(score, choreograph(score, level)) for level in levels_of(source)]
    for number, chart in enumerate(charts, 1):
        job.emit_json(f"served/MusicGameData/{tag}_{number}.json", chart)
    if "fallback_chart" in source:
        job.emit_json(f"served/MusicGameData/{source['fallback_chart']}.json", charts[1])

    track = faded(master(render(score, TAIL_SECONDS), LOUDNESS), 0, 1)
    job.emit(f"{job.stem}.ogg", encode(track))
    start = sample_index(_highlight_seconds(score))
    audition = encode(faded(track[start : start + sample_index(AUDITION_SECONDS)], 0.3, 2))
    job.emit(f"served/Audition/{tag}_s.ogg", audition)
    if "album" in source:
        job.emit(f"served/shop/{source['album']}_s.ogg", audition)


def levels_of(source: dict) -> tuple[Level, ...]:
    if "teaches" not in source:
        return LEVELS
    kinds = {kind.label: kind for kind in Kind}
    if source["teaches"] not in kinds:
        raise unknown("gesture", source["teaches"], kinds)
    return (lesson(kinds[source["teaches"]]),)


def _highlight_seconds(score: Score) -> float:
    return score.seconds(next((passage.start for passage in score.passages if passage.fever), 0))
