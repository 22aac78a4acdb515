"""The one failure that the packer reports to its user."""

from collections.abc import Iterable, Iterator
from contextlib import contextmanager
from difflib import get_close_matches


class PackError(Exception):
    """A mistake in a source. The packer puts the source's name in front of the message."""


def unknown(what: str, name: object, known: Iterable[str]) -> PackError:
    """The error for a name that is not one of `known`, with the nearest one as a hint."""
    near = get_close_matches(str(name), list(known), n=1)
    return PackError(f"unknown {what} '{name}'" + (f" (did you mean '{near[0]}'?)" if near else ""))


def check_keys(node: dict, allowed: Iterable[str]) -> None:
    """Refuses a misspelt key, which would otherwise be ignored without a trace."""
    for key in node:
        if key not in allowed:
            raise unknown("key", key, allowed)


@contextmanager
def inside(place: object) -> Iterator[None]:
    """Names the place in a source at which a mistake, or a value of the wrong shape, was met."""
    try:
        yield
    except PackError as error:
        raise PackError(f"{place}: {error}") from error
    except (ValueError, TypeError, LookupError, AttributeError, ArithmeticError) as error:
        raise PackError(f"{place}: {type(error).__name__}: {error}") from error
