#!/usr/bin/python3
"""Checks that the SVG scenes are well-formed, refer only to what they define, and look like their PNGs in librsvg."""
import gzip
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy
from PIL import Image, ImageFilter

# Blurring forgives differences of anti-aliasing. Line ends and glyph positions may differ within these limits.
BLUR_RADIUS = 2
NOTICEABLE = 48
MOST_NOTICEABLE_PIXELS = 60


def blurred_on_white(path):
    image = Image.open(path).convert("RGBA")
    flat = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).convert("RGB")
    return numpy.asarray(flat.filter(ImageFilter.GaussianBlur(BLUR_RADIUS)), dtype=int)


def faults_of(svg):
    if subprocess.run(["xmllint", "--noout", "--nonet", svg]).returncode:
        yield "is not well-formed"
        return
    text = svg.read_text(encoding="utf-8")
    ids = re.findall(r" id='(\w+)'", text)
    if len(ids) != len(set(ids)):
        yield "defines an id twice"
    if missing := set(re.findall(r"(?:href='|url\()#(\w+)", text)) - set(ids):
        yield f"does not define {missing}"
    if re.search(r"[ ,'(ML-](nan|inf)\b", text):
        yield "holds a number that is not finite"
    if not gzip.decompress(svg.with_suffix(".svgz").read_bytes()).endswith(b"</svg>"):
        yield "is not whole when compressed"
    if svg.stem == "hostile":
        return

    rendered = svg.with_suffix(".rendered.png")
    subprocess.run(["rsvg-convert", "-o", rendered, svg], check=True)
    actual, expected = blurred_on_white(rendered), blurred_on_white(svg.with_suffix(".png"))
    if actual.shape != expected.shape:
        yield f"has the size {actual.shape}, not {expected.shape}"
    elif (count := (abs(actual - expected).max(axis=2) > NOTICEABLE).sum()) > MOST_NOTICEABLE_PIXELS:
        yield f"differs from its PNG in {count} pixels"


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([Path(sys.argv[1]) / "bin/vector_scenes", folder, "png", "svg", "svgz"], check=True)
        faults = [f"{svg.name} {fault}" for svg in sorted(Path(folder).glob("*.svg")) for fault in faults_of(svg)]
    sys.exit("\n".join(faults) or 0)


main()
