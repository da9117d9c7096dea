#!/usr/bin/python3
"""Sums up the line counts of a build made with --coverage after its tests ran.

Usage: line_coverage.py BUILD_FOLDER [JOBS]

Prints, for each floor of the product, the lines that ran and the lines that could, and then each source file with
lines that never ran, most first, with those lines. A line of a header counts as run when any object ran it.
"""
import collections
import concurrent.futures
import json
import os
import subprocess
import sys

FLOORS = ("platform", "engine", "finance", "plugin")
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def counts_of(data_file):
    """The JSON documents that gcov writes for one object."""
    result = subprocess.run(["gcov", "--json-format", "--stdout", "--object-directory", os.path.dirname(data_file),
                             data_file], capture_output=True, text=True, check=False)
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]


def line_ranges(numbers):
    """1, 2, 3, 7 as "1-3, 7"."""
    ranges = []
    for n in sorted(numbers):
        if ranges and ranges[-1][1] == n - 1:
            ranges[-1][1] = n
        else:
            ranges.append([n, n])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in ranges)


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    data_files = [os.path.join(folder, name) for folder, _, names in os.walk(build) for name in names
                  if name.endswith(".gcda")]
    lines = collections.defaultdict(dict)  # source file -> line number -> count
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for documents in pool.map(counts_of, data_files):
            for document in documents:
                folder = document.get("current_working_directory", build)
                for entry in document["files"]:
                    path = os.path.relpath(os.path.normpath(os.path.join(folder, entry["file"])), SOURCE)
                    if path.split(os.sep)[0] not in FLOORS:
                        continue
                    for line in entry["lines"]:
                        number = line["line_number"]
                        lines[path][number] = lines[path].get(number, 0) + line["count"]

    floors = collections.defaultdict(lambda: [0, 0])
    unrun = []
    for path, counts in lines.items():
        floor = floors[path.split(os.sep)[0]]
        floor[0] += sum(1 for count in counts.values() if count > 0)
        floor[1] += len(counts)
        never = [number for number, count in counts.items() if count == 0]
        if never:
            unrun.append((len(never), path, never))
    for name in FLOORS:
        run, total = floors[name]
        if total:
            print(f"{name:10} {run:7} of {total:7} lines ran, {100 * run / total:5.1f} %")
    print()
    for count, path, never in sorted(unrun, key=lambda item: (-item[0], item[1])):
        print(f"{count:5}  {path}: {line_ranges(never)}")


if __name__ == "__main__":
    main()
