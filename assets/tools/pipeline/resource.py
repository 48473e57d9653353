"""A file of the resource folder, described but not yet made."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BuildError(Exception):
    """A fault in a source, worded for its author."""


@dataclass(frozen=True)
class Resource:
    name: str  # its path under the resource folder
    key: str  # a digest of everything that its content depends on
    write: Callable[[Path], object]
    costly: bool = False  # worth keeping in the cache


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def file_digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()[:32]


def verbatim(name, content):
    return Resource(name, hashlib.sha256(content).hexdigest()[:32], lambda path: path.write_bytes(content))


def link(name, target):
    return Resource(name, digest("link", target), lambda path: path.symlink_to(target))


def run(*command, feed=b""):
    """Runs a program with `feed` as its input, and returns its output."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise BuildError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
