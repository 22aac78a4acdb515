"""The language that layouts, pictures and animations share: YAML with `use`, `for`, `if` and `let`."""

import itertools
import re
from collections.abc import Iterator
from pathlib import Path

import yaml

from pack.errors import PackError, inside, unknown
from pack.expressions import substitute

RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
APPENDED_KEYS = ("children", "layers", "parts")
REPETITION_KEYS = ("for", "step", "columns")


class _Loader(yaml.CSafeLoader):
    """Only `true` and `false` are booleans ("No" and "On" are labels), and a key may not be given twice."""

    yaml_implicit_resolvers = {
        first: [entry for entry in resolvers if first in "tf" or not entry[0].endswith(":bool")]
        for first, resolvers in yaml.CSafeLoader.yaml_implicit_resolvers.items()
    }

    def construct_mapping(self, node, deep=False):
        keys = [key.value for key, _ in node.value]
        for key in keys:
            if keys.count(key) > 1:
                raise PackError(f"line {node.start_mark.line + 1}: '{key}' is given twice")
        return super().construct_mapping(node, deep)


def load_yaml(path: Path) -> dict:
    try:
        return yaml.load(path.read_bytes(), _Loader) or {}
    except yaml.YAMLError as error:
        raise PackError(" ".join(str(error).replace('in "<byte string>",', "at").split())) from error


def library_files(content: Path, kind: str) -> list[Path]:
    """The files of definitions that every recipe of a kind may use."""
    return sorted((content / "look" / kind).glob("*.yaml"))


def load_recipe(path: Path, library: list[Path]) -> tuple[dict, "Expander"]:
    """A recipe as written, and the expander that knows the library's definitions and the recipe's own."""
    definitions = {}
    for file in library:
        with inside(file.name):
            for name, definition in load_yaml(file).items():
                if definitions.setdefault(name, definition) is not definition:
                    raise PackError(f"'{name}' is already defined in another file of the library")
    recipe = load_yaml(path)
    return recipe, Expander(definitions | recipe.pop("define", {}), recipe.pop("let", {}))


def as_list(value: object) -> list:
    return value if isinstance(value, list) else [value]


def as_pair(value: object) -> list:
    """One number stands for both directions."""
    first, second = value if isinstance(value, list) else (value, value)
    return [first, second]


def _moved(coordinate: float | str, distance: float) -> float | str:
    if isinstance(coordinate, str):  # "50%" or "100%-20" of a layout.
        share, _, offset = coordinate.partition("%")
        return f"{share}%{float(offset or 0) + distance:+g}"
    return coordinate + distance


class Expander:
    def __init__(self, definitions: dict, constants: dict):
        self._definitions = definitions
        self._constants = {}
        self._constants = self._bind(constants, {})
        self._in_use: list[str] = []

    def expand(self, value: object) -> object:
        """The value with every variable, repetition and definition resolved. Keys without a value are dropped."""
        return self._value(value, self._constants)

    def _value(self, value: object, scope: dict) -> object:
        if isinstance(value, str):
            return substitute(value, scope)
        if isinstance(value, list):
            return [element for item in value for element in self._elements(item, scope)]
        if isinstance(value, dict):
            nodes = self._nodes(value, scope)
            return nodes if "for" in value or len(nodes) > 1 else next(iter(nodes), None)
        return value

    def _elements(self, item: object, scope: dict) -> list:
        return self._nodes(item, scope) if isinstance(item, dict) else [self._value(item, scope)]

    def _nodes(self, node: dict, scope: dict) -> list[dict]:
        if "for" in node:
            return list(self._repeat(node, scope))
        scope = self._bind(node.get("let", {}), scope)
        if not self._value(node.get("if", True), scope):
            return []
        written = {key: item for key, item in node.items() if key not in ("let", "if")}
        own = {self._value(key, scope): self._value(item, scope) for key, item in written.items()}
        nodes = [{key: item for key, item in own.items() if item is not None}]
        for name in reversed(as_list(nodes[0].pop("use", []))):
            nodes = [merged for given in nodes for merged in self._apply(name, given)]
        return nodes

    def _bind(self, variables: dict, scope: dict) -> dict:
        scope = dict(scope)
        for name, value in variables.items():
            scope[name] = self._value(value, scope)
        return scope

    def _apply(self, name: str, given: dict) -> list[dict]:
        """Keys that the definition lists as `params` are its arguments; the others override what it gives."""
        if name not in self._definitions:
            raise unknown("style or component", name, self._definitions)
        if name in self._in_use:
            raise PackError(f"'{name}' uses itself")
        body = dict(self._definitions[name])
        params = body.pop("params", {})
        self._in_use.append(name)
        with inside(name):
            scope = dict(self._constants)
            for param, default in params.items():
                scope[param] = given[param] if param in given else self._value(default, scope)
            bases = self._nodes(body, scope)
        self._in_use.pop()
        overrides = {key: item for key, item in given.items() if key not in params}
        return [
            base | {key: base.get(key, []) + item if key in APPENDED_KEYS else item for key, item in overrides.items()}
            for base in bases
        ]

    def _repeat(self, node: dict, scope: dict) -> Iterator[dict]:
        """`step` moves each copy on from `pos`; with `columns` the copies form a grid."""
        body = {key: item for key, item in node.items() if key not in REPETITION_KEYS}
        step, columns = self._value(node.get("step"), scope), self._value(node.get("columns"), scope)
        for index, variables in enumerate(self._rounds(node["for"], scope)):
            for copy in self._nodes(body, scope | {"index": index} | variables):
                if step:
                    row, column = divmod(index, columns) if columns else (index, index)
                    x, y = copy.get("pos", [0, 0])
                    copy["pos"] = [_moved(x, column * step[0]), _moved(y, row * step[1])]
                yield copy

    def _rounds(self, loops: dict, scope: dict) -> Iterator[dict]:
        """Every combination of the loops. A key of several names takes rows of as many values."""
        choices = []
        for key, values in loops.items():
            names, values = key.split(), self._value(values, scope)
            if isinstance(values, str) and (bounds := RANGE.fullmatch(values)):
                values = list(range(int(bounds[1]), int(bounds[2]) + 1))
            if not isinstance(values, list):
                raise PackError(f"'for' takes a list or a range such as 1..4, not '{values}'")
            rows = [[value] for value in values] if len(names) == 1 else values
            choices.append([dict(zip(names, row, strict=True)) for row in rows])
        for combination in itertools.product(*choices):
            yield {name: value for row in combination for name, value in row.items()}
