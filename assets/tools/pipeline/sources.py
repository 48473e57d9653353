"""Walks the project's sources and lists every resource that they give."""

import runpy
import traceback
from pathlib import Path, PurePosixPath

from . import pictures, sheets, sounds
from .resource import BuildError, digest, file_digest, link, verbatim

# Folder of the project -> where its files go under the resource folder.
COPIED = {"assets/layouts": "", "assets/animations": "", "assets/files": "", "config": "config/"}

# Folder of generators -> the functions that a module there may define, each with what takes its items.
GENERATED = {
    "assets/art": {"pictures": pictures.resources, "sheets": sheets.resources},
    "assets/sounds": {"sounds": sounds.resources},
}


def fingerprint(project, links):
    """Changes with any source, and with the kit and these tools. Much quicker than running the generators."""
    tools = Path(__file__).parents[1]
    folders = [tools, tools.with_name("kit"), *(project / folder for folder in COPIED | GENERATED)]
    return digest(links, [[(name, file_digest(path)) for path, name in _files(folder, "*")] for folder in folders])


def find_resources(project, links):
    """Returns {resource: the source that gives it}."""
    found, sources_by_name = {}, {}

    def add(source, resources):
        try:
            for resource in resources:
                _check_name(resource.name, sources_by_name)
                sources_by_name[resource.name] = found[resource] = source
        except BuildError as error:
            raise BuildError(f"{source}: {error}") from None
        except Exception:
            raise BuildError(f"{source}:\n{traceback.format_exc().strip()}") from None

    for name, target in links:
        add(target, [link(name, target)])
    for folder, destination in COPIED.items():
        for path, name in _files(project / folder, "*"):
            add(f"{folder}/{name}", [verbatim(destination + name, path.read_bytes())])
    for path, name in _files(project / "assets/art", "*.svg"):
        add(f"assets/art/{name}", _drawn_by_hand(path, name))
    for folder, functions in GENERATED.items():
        for path, name in _files(project / folder, "*.py"):
            add(f"{folder}/{name}", _generated(path, functions))
    return found


def _files(folder, pattern):
    """Yields (path, its name under the folder), leaving out hidden files."""
    for path in sorted(folder.rglob(pattern)):
        if path.is_file() and not path.name.startswith("."):
            yield path, path.relative_to(folder).as_posix()


def _drawn_by_hand(path, name):
    yield from pictures.resources(name.removesuffix(".svg") + ".png", path.read_text(encoding="utf-8"))


def _generated(path, functions):
    module = runpy.run_path(str(path))
    defined = [name for name in functions if name in module]
    if not defined:
        raise BuildError("a generator must define " + " or ".join(f"{name}()" for name in functions))
    for name in defined:
        for item in module[name]():
            yield from functions[name](*item)


def _check_name(name, taken):
    path = PurePosixPath(name)
    if path.is_absolute() or ".." in path.parts or str(path) != name:
        raise BuildError(f'"{name}" is not a plain path inside the resource folder')
    if name in taken:
        raise BuildError(f'"{name}" is already given by {taken[name]}')
