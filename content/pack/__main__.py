"""Entry point for `python3 content/pack`."""

import sys
from pathlib import Path

# Run as a folder, Python puts the package itself on the path; its modules are imported through its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from pack.cli import main  # noqa: E402

sys.exit(main())
