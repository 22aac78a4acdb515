"""NAME.loop.yaml: the piece NAME.ogg, whose end runs into its beginning without a seam."""

from pack.job import Job
from pack.music.score import load_source, read_score
from pack.music.synthesis import encode, master, render, sample_index

SUFFIX = ".loop.yaml"
LOUDNESS = 0.1
TAIL_SECONDS = 5


def run(job: Job) -> None:
    score = read_score(load_source(job.source))
    samples = render(score, TAIL_SECONDS)
    length = sample_index(score.seconds(score.end))
    # What rings on after the last bar sounds under the first.
    for index in range(length, len(samples)):
        samples[index % length] += samples[index]
    job.emit(f"{job.stem}.ogg", encode(master(samples[:length], LOUDNESS)))
