"""What earlier runs wrote into the resource folder, kept in a file beside it."""

import json
import os


class Ledger:
    def __init__(self, output):
        self._output = output
        self._path = output.with_name(output.name + ".json")
        try:
            self._fingerprint, self._entries = json.loads(self._path.read_text())
        except (OSError, ValueError):
            self._fingerprint, self._entries = None, {}  # name -> [key, when its file was written]

    def is_complete(self, fingerprint):
        """Whether the last run succeeded on these very sources, and its files are still as it left them."""
        return fingerprint == self._fingerprint and all(
            written == self._written(name) for name, (_, written) in self._entries.items())

    def names(self):
        return set(self._entries)

    def holds(self, resource):
        return self._entries.get(resource.name) == [resource.key, self._written(resource.name)]

    def expect(self, resource):
        """Notes a file before it is written, so that it goes with its source even if this run fails."""
        self._entries[resource.name] = [None, None]

    def enter(self, resource):
        self._entries[resource.name] = [resource.key, self._written(resource.name)]

    def forget(self, name):
        del self._entries[name]

    def save(self, fingerprint=None):
        """Only a run that has succeeded gives its fingerprint."""
        self._path.parent.mkdir(parents=True, exist_ok=True)
        draft = self._path.with_suffix(".draft")
        draft.write_text(json.dumps([fingerprint, self._entries]))
        draft.replace(self._path)

    def _written(self, name):
        try:
            return os.lstat(os.path.join(self._output, name)).st_mtime_ns
        except OSError:
            return None
