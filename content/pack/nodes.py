"""Compiles the nodes of a layout or an animation: checks them, and resolves their colours and pictures."""

from pathlib import Path, PurePosixPath

from pack.colors import Palette, palette_file
from pack.errors import PackError, check_keys, inside, unknown
from pack.job import Job, Picture
from pack.recipes import as_list, library_files

LIBRARY = "widgets"
FONT = "commom/FNT/ARIALN.TTF"
SEARCH_FOLDERS = ("app/UI", "app")

COMMON_KEYS = (
    "type name tag children size anchor pos scale rotation z visible opacity color touch swallow enabled clip keys"
)
PANEL_KEYS = "fill image slice"
KEYS_BY_TYPE = {
    kind: frozenset(f"{COMMON_KEYS} {keys}".split())
    for kind, keys in {
        "node": "",
        "panel": PANEL_KEYS,
        "image": "image slice fit flipX flipY blend",
        "button": "image pressed disabled slice title titleColor titleOffset font fontSize outline",
        "text": "text font fontSize outline lineHeight align valign overflow",
        "bitmapText": "text font",
        "loadingBar": "image slice percent direction",
        "textField": "text placeholder placeholderColor font fontSize align maxLength password",
        "scrollView": f"{PANEL_KEYS} direction innerSize",
        "listView": f"{PANEL_KEYS} direction gap padding",
        "pageView": f"{PANEL_KEYS} spacing cycle centerScale sideScale sideOpacity",
    }.items()
}
PICTURE_KEYS = ("image", "pressed", "disabled")
COLOR_KEYS = ("color", "fill", "titleColor", "placeholderColor")
TEXT_KEYS = ("name", "text", "title", "placeholder")
TRACKS = ("pos", "scale", "rotation", "opacity", "color", "visible", "image")
CURVES = ("sine", "quad", "cubic", "back", "elastic", "bounce")
EASINGS = ("linear", "step", *(curve + side for curve in CURVES for side in ("In", "Out", "InOut")))
DEFAULT_OUTLINE_WIDTH = 2


def node_inputs(job: Job) -> list[Path]:
    return [palette_file(job.content), *library_files(job.content, LIBRARY)]


class NodeCompiler:
    def __init__(self, job: Job, own_frames: dict[str, Picture] | None = None):
        """`own_frames` are those that the source draws itself, by the short names it uses for them."""
        self._palette = Palette(job.content)
        self._folders = (job.folder, *SEARCH_FOLDERS)
        self._pictures: dict[str, Picture] = {}
        # What lies beside the source is entered last, and so wins, as it does when the game looks for it.
        for picture in sorted(job.pictures, key=lambda picture: self._is_beside(picture.atlas or picture.name)):
            if picture.atlas and self._reference(picture.atlas):
                self._pictures[picture.name] = picture
            elif not picture.atlas:
                self._pictures |= dict.fromkeys(self._references(picture.name), picture)
        self._pictures |= own_frames or {}
        self._downloaded = {picture.name for picture in job.pictures if picture.atlas}
        self.atlases: list[str] = []

    def compile(self, written: dict) -> dict:
        node = dict(written)
        node.setdefault("type", "image" if "image" in node else "text" if "text" in node else "node")
        with inside(node.get("name", node["type"])):
            if node["type"] not in KEYS_BY_TYPE:
                raise unknown("type", node["type"], KEYS_BY_TYPE)
            check_keys(node, KEYS_BY_TYPE[node["type"]])
            self._resolve_slice(node)
            for key, value in node.items():
                node[key] = self._member(key, value)
        return node

    def _resolve_slice(self, node: dict) -> None:
        """A picture that declares insets is nine-sliced wherever it is given a size, unless `slice` is false."""
        if node.get("slice") is False:
            del node["slice"]
        elif "image" in node and "size" in node and (insets := self._find(node["image"]).insets):
            node.setdefault("slice", insets)

    def _member(self, key: str, value: object) -> object:
        if key in PICTURE_KEYS:
            return self._picture(value)
        if key == "fill" and isinstance(value, dict):
            return self._gradient(value)
        if key in COLOR_KEYS:
            return self._palette.hex(value)
        if key in TEXT_KEYS:
            return str(value)
        if key == "font" and value != FONT:
            self._find(value)
        elif key == "outline":
            color, width = [*as_list(value), DEFAULT_OUTLINE_WIDTH][:2]
            return [self._palette.hex(color), width]
        elif key == "keys":
            check_keys(value, TRACKS)
            return {track: self._track(track, rows) for track, rows in value.items()}
        elif key == "children":
            return [self.compile(child) for child in value]
        return value

    def _gradient(self, by_direction: dict) -> dict:
        """{across: colours from left to right}; "pink 0.3" places a stop, and the others share the width evenly."""
        check_keys(by_direction, ("across",))
        colors = as_list(by_direction["across"])
        if len(colors) < 2:
            raise PackError("a gradient needs two colours or more")
        stops = []
        for number, stop in enumerate(colors):
            color, at = [*str(stop).split(), number / (len(colors) - 1)][:2]
            stops.append([self._palette.hex(color), float(at)])
        if any(later[1] < earlier[1] for earlier, later in zip(stops, stops[1:])):
            raise PackError("the stops of a gradient do not rise")
        return {"across": stops}

    def _track(self, track: str, rows: list) -> list:
        """A row may be written as {key: row}, which lets `for` repeat it."""
        compiled = []
        for frame, value, *easing in (row["key"] if isinstance(row, dict) else row for row in rows):
            if easing and easing[0] not in EASINGS:
                raise unknown("easing", easing[0], EASINGS)
            if compiled and frame < compiled[-1][0]:
                raise PackError(f"the frames of '{track}' do not rise")
            compiled.append([frame, self._member(track, value), *easing])
        return compiled

    def _picture(self, name: str) -> str:
        picture = self._find(name)
        if not picture.atlas:
            return _with_ending(name)
        atlas = self._reference(picture.atlas)
        if atlas not in self.atlases:
            self.atlases.append(atlas)
        return picture.name

    def _find(self, written: str) -> Picture:
        name = _with_ending(written)
        if name in self._pictures:
            return self._pictures[name]
        if name in self._downloaded:
            raise PackError(f"the frame '{name}' is out of this file's reach: load its atlas and set it in code")
        raise unknown("picture", name, self._pictures)

    def _references(self, path: str) -> list[str]:
        """The names by which the game finds an output from this source, the nearest first."""
        return [path.removeprefix(f"{folder}/") for folder in self._folders if path.startswith(f"{folder}/")]

    def _reference(self, path: str) -> str | None:
        return next(iter(self._references(path)), None)

    def _is_beside(self, path: str) -> bool:
        return path.startswith(f"{self._folders[0]}/")


def _with_ending(name: str) -> str:
    return str(name) if PurePosixPath(str(name)).suffix in (".png", ".fnt") else f"{name}.png"
