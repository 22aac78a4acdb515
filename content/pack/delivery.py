"""Arranges the outputs as they travel: shipped in the app, or offered by the resource server."""

import io
import json
import zipfile
from collections import defaultdict
from pathlib import PurePosixPath

from pack.cache import Cache, digest
from pack.errors import PackError
from pack.job import Output

FILE_LIST = "DownLoadFile.json"
SONG_FOLDER = "Music"
SCRIPT_SUFFIXES = (".lua", ".luac")
COMPRESSED_SUFFIXES = (".png", ".ogg")
MAX_ENTRY_NAME_BYTES = 127


def arrange(outputs: dict[str, Output], cache: Cache) -> dict[str, Output]:
    """The files of the output folder: app/, served/, and documents/ as a complete download leaves it."""
    files, documents = {}, {}
    for path, output in sorted(outputs.items()):
        root, _, rest = path.partition("/")
        if root == "served":
            documents[rest] = output
        else:
            files[path if root == "app" else f"served/{path}"] = output

    songs, loose, folders = _sort_downloads(documents)
    for folder, members in folders.items():
        path = f"{folder}/{folder}.zip"
        loose[path] = documents[path] = _archive(members, cache)

    offered = {FILE_LIST: Output.of(cache, _file_list(loose, songs))}
    for path, output in (loose | songs).items():
        name = PurePosixPath(path).name
        if name in offered:
            raise PackError(f"served/{path}: files are fetched by bare name, and '{name}' is offered twice")
        offered[name] = output

    files |= {f"served/{name}": output for name, output in offered.items()}
    return files | {f"documents/{path}": output for path, output in documents.items()}


def _sort_downloads(documents: dict[str, Output]) -> tuple[dict, dict, dict]:
    """Songs are fetched when played, and a script runs only if it arrives alone; the rest travels by folder."""
    songs, loose, folders = {}, {}, defaultdict(dict)
    for path, output in documents.items():
        folder, _, rest = path.partition("/")
        if folder == SONG_FOLDER:
            songs[path] = output
        elif not rest or path.endswith(SCRIPT_SUFFIXES):
            loose[path] = output
        else:
            folders[folder][rest] = output
    return songs, loose, folders


def _file_list(normal: dict[str, Output], songs: dict[str, Output]) -> bytes:
    def entry(path: str, output: Output) -> dict:
        folder, _, name = path.rpartition("/")
        return {"fileName": name, "md5": output.md5, "fileSavePath": folder, "size": round(output.size / 1024, 2)}

    lists = {"normal_files": normal, "music_files": songs}
    return json.dumps({key: [entry(*item) for item in files.items()] for key, files in lists.items()}).encode()


def _archive(members: dict[str, Output], cache: Cache) -> Output:
    def make() -> bytes:
        buffer = io.BytesIO()
        # No entries for folders: the game empties a folder that an archive names, and then waits.
        with zipfile.ZipFile(buffer, "w") as archive:
            for name, output in members.items():
                if len(name.encode()) > MAX_ENTRY_NAME_BYTES:
                    raise PackError(f"'{name}' is too long a name for an archive")
                method = zipfile.ZIP_STORED if name.endswith(COMPRESSED_SUFFIXES) else zipfile.ZIP_DEFLATED
                archive.writestr(zipfile.ZipInfo(name), cache.read(output.blob), method)
        return json.dumps(vars(Output.of(cache, buffer.getvalue()))).encode()

    return Output(**json.loads(cache.remember(digest("archive", repr(members)), make)))
