"""Builds the game's resources from their sources. docs/assets.md tells how to add one."""

import argparse
import sys
from pathlib import Path

# Generators import `kit`, which lies beside this script's folder.
sys.path.append(str(Path(__file__).resolve().parents[1]))

from pipeline.builder import build
from pipeline.resource import BuildError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--project", type=Path, required=True, help="the folder that holds assets/ and config/")
    parser.add_argument("--output", type=Path, required=True, help="the folder to bring up to date")
    parser.add_argument("--cache", type=Path, required=True, help="where made files are kept for other builds")
    parser.add_argument("--link", nargs=2, action="append", default=[], metavar=("NAME", "FILE"),
                        help="make the resource NAME a symbolic link to FILE")
    options = parser.parse_args()

    try:
        build(options.project.resolve(), options.link, options.output, options.cache)
    except BuildError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
