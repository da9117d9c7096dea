#!/usr/bin/python3
"""Checks that no include goes against the floors of docs/architecture.md, and that system code stays in its place."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A folder may include itself and the folders before it.
FLOORS = [
    "platform/", "engine/base/", "engine/data/", "engine/text/", "engine/raster/", "engine/vector/", "engine/draw/",
    "engine/chart/", "engine/layers/", "engine/interact/", "engine/threed/", "engine/charts/", "engine/api/", "abc/",
    "finance/", "plugin/runtime/", "plugin/classes/",
]
# Charts draw through the DrawArea interface alone.
DRAWING_WING = ("engine/raster/", "engine/vector/", "engine/draw/")
CHART_WING = ("engine/chart/", "engine/layers/", "engine/interact/", "engine/threed/", "engine/charts/")
# What stands on the public interface sees only that and the ground.
CLIENTS = ("finance/", "plugin/")
PUBLIC = ("platform/", "engine/base/", "engine/api/", "abc/") + CLIENTS
MAY_TEST_FOR_WINDOWS = ("platform/",)


def floor_of(path):
    path = path.replace("engine/api/", "abc/")  # the generated wrappers share the floor of their tables
    return next((index for index, floor in enumerate(FLOORS) if path.startswith(floor)), None)


def may_include(source, header):
    if source.startswith("host/"):
        return header.startswith("host/")  # the stand-in host states the binary interface for itself
    if floor_of(header) is None or floor_of(header) > floor_of(source):
        return False
    if source.startswith(CLIENTS):
        return header.startswith(PUBLIC)
    return not (source.startswith(CHART_WING) and header.startswith(DRAWING_WING))


def faults_of(source):
    for number, line in enumerate((ROOT / source).read_text().splitlines(), 1):
        include = re.match(r'#include "(.+)"', line)
        if include and not may_include(source, include[1]):
            yield f"{source}:{number}: may not include {include[1]}"
        if re.match(r"#\s*(if|elif).*_WIN(32|64)", line) and not source.startswith(MAY_TEST_FOR_WINDOWS):
            yield f"{source}:{number}: system code belongs in platform/"


def main():
    sources = [path.relative_to(ROOT).as_posix()
               for folder in ("platform", "engine", "finance", "plugin", "host")
               for path in sorted((ROOT / folder).rglob("*")) if path.suffix in (".h", ".cpp")]
    faults = [fault for source in sources for fault in faults_of(source)]
    sys.exit("\n".join(faults) or 0)


main()
