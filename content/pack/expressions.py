"""`$name` and `$(arithmetic)` inside the values of a recipe."""

import ast
import math
import random
import re
from functools import cache

from pack.errors import PackError, unknown

# Only lower-case names are variables, so the game's own placeholders ("$PRICE") pass through.
REFERENCE = re.compile(r"\$(?:([a-z][a-zA-Z0-9_]*)|\()")

FUNCTIONS = {
    "abs": abs,
    "int": int,
    "len": len,
    "max": max,
    "min": min,
    "round": round,
    "str": str,
    "sqrt": math.sqrt,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    # A function of its seed, so that packing is reproducible.
    "rand": lambda seed, low=0, high=1: random.Random(str(seed)).uniform(low, high),
}


def substitute(text: str, scope: dict) -> object:
    """A text that is one reference and nothing else gives the value itself, of whatever type."""
    pieces: list[object] = []
    position = 0
    while match := REFERENCE.search(text, position):
        end = match.end() if match[1] else _closing_bracket(text, match.end())
        value = _evaluate(text[match.start() + 1 : end], scope)
        if match.start() == 0 and end == len(text):
            return value
        pieces += [text[position : match.start()], value]
        position = end
    return "".join(map(str, pieces)) + text[position:]


def _closing_bracket(text: str, position: int) -> int:
    depth = 1
    for end in range(position, len(text)):
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        if depth == 0:
            return end + 1
    raise PackError(f"'{text}' lacks a ')' (inside [] or {{}}, quote an expression that has a comma)")


@cache
def _compile(expression: str):
    try:
        tree = ast.parse(expression, mode="eval")
    except SyntaxError as error:
        raise PackError(f"'{expression}' is not an expression") from error
    if any(isinstance(node, ast.Attribute) for node in ast.walk(tree)):
        raise PackError(f"'{expression}': expressions have no attributes")
    return compile(tree, "<recipe>", "eval")


def _evaluate(expression: str, scope: dict) -> object:
    try:
        value = eval(_compile(expression), {"__builtins__": FUNCTIONS}, scope)
    except NameError as error:
        raise unknown("variable", error.name, scope) from error
    if isinstance(value, float):
        return int(value) if value.is_integer() else round(value, 4)
    return value
