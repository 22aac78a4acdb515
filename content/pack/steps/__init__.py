"""One module for each kind of source. Every module in this folder is a step, and has:

SUFFIX          the ending of the files (or folders) it claims, or a tuple of them; the longest match wins
run(job)        makes the outputs of one source: see pack.job.Job
inputs(job)     optional: the further files that it reads, so that a change in them runs it again
USES_PICTURES   optional: runs after all pictures are made, and finds them in job.pictures

A step's code, and that of the packer's modules that it imports, counts among its inputs.
"""
