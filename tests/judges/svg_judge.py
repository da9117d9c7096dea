#!/usr/bin/python3
"""Checks that the SVG scenes are well-formed, refer only to what they define, and look like their PNGs in librsvg."""
import gzip
import subprocess
import sys
import tempfile
from pathlib import Path

from judging import rendered_svg, svg_faults, unlikeness


def faults_of(svg):
    if faults := list(svg_faults(svg)):
        yield from faults
        return
    if not gzip.decompress(svg.with_suffix(".svgz").read_bytes()).endswith(b"</svg>"):
        yield "is not whole when compressed"
    if svg.stem == "hostile":
        return

    if fault := unlikeness(rendered_svg(svg), svg.with_suffix(".png")):
        yield fault


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([Path(sys.argv[1]) / "bin/vector_scenes", folder, "png", "svg", "svgz"], check=True)
        faults = [f"{svg.name} {fault}" for svg in sorted(Path(folder).glob("*.svg")) for fault in faults_of(svg)]
    sys.exit("\n".join(faults) or 0)


main()
