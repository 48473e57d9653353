"""Brings the resource folder up to date: in parallel, and touching only what has changed."""

import os
import shutil
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from contextlib import contextmanager, suppress
from pathlib import Path
from tempfile import TemporaryDirectory

from .ledger import Ledger
from .resource import BuildError
from .sources import find_resources, fingerprint

SECONDS_BETWEEN_REPORTS = 1
SECONDS_IN_CACHE = 7 * 24 * 3600  # for a file that no source gives any longer


def build(project, links, output, cache):
    ledger, inputs = Ledger(output), fingerprint(project, links)
    if ledger.is_complete(inputs):
        return

    sources = find_resources(project, links)
    for name in ledger.names() - {resource.name for resource in sources}:
        _remove(output, name)
        ledger.forget(name)
    stale = [resource for resource in sources if not ledger.holds(resource)]
    for resource in stale:
        ledger.expect(resource)
    ledger.save()

    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        jobs = {pool.submit(_install, resource, output, cache): resource for resource in stale}
        for job in _with_progress(as_completed(jobs), len(jobs)):
            resource = jobs[job]
            if error := job.exception():
                raise BuildError(f'{sources[resource]}: "{resource.name}": {error}')
            ledger.enter(resource)
    finally:
        pool.shutdown(cancel_futures=True)
    ledger.save(inputs)
    _prune(cache, keep={resource.key for resource in sources})


def _install(resource, output, cache):
    with _replacing(output / resource.name) as draft:
        if resource.costly:
            shutil.copyfile(_cached(resource, cache), draft)
        else:
            resource.write(draft)


def _cached(resource, cache):
    path = cache / resource.key
    if not path.exists():
        with _replacing(path) as draft:
            resource.write(draft)
    return path


@contextmanager
def _replacing(path):
    """Gives a path to write, which then takes the place of `path`: nobody ever reads half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with TemporaryDirectory(dir=path.parent) as folder:
        draft = Path(folder, path.name)
        yield draft
        draft.replace(path)


def _remove(output, name):
    (output / name).unlink(missing_ok=True)
    with suppress(OSError):  # stops at the first folder that still holds something
        for folder in Path(name).parents[:-1]:
            (output / folder).rmdir()


def _prune(cache, keep):
    for path in cache.glob("*"):
        with suppress(OSError):  # another build may be at work here
            if path.name not in keep and path.stat().st_mtime < time.time() - SECONDS_IN_CACHE:
                path.unlink()


def _with_progress(items, total):
    last_report = time.monotonic()
    for done, item in enumerate(items, 1):
        yield item
        if time.monotonic() - last_report >= SECONDS_BETWEEN_REPORTS:
            print(f"Building resources: {done} of {total}", flush=True)
            last_report = time.monotonic()
