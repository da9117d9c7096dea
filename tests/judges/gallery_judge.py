#!/usr/bin/python3
"""Runs the gallery and checks that each example's SVG and PDF pass xmllint and qpdf, and look like its PNG, and that
the pictures of docs/images are the gallery's."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from gallery_differences import ignored_boxes
from judging import font_programs, pdf_faults, rendered_pdf, rendered_svg, svg_faults, unlikeness

ROOT = Path(os.environ["QUELPLOT_SOURCE"])
# Pictures are larger than the scenes; a missing label still shows.
MOST_NOTICEABLE_PIXELS = 100


def faults_of(png):
    svg, pdf = png.with_suffix(".svg"), png.with_suffix(".pdf")
    if faults := list(svg_faults(svg)):
        yield from (f"{svg.name} {fault}" for fault in faults)
    elif fault := unlikeness(rendered_svg(svg), png, ignored_boxes(png.stem, "SVG"), MOST_NOTICEABLE_PIXELS):
        yield f"{svg.name} {fault}"
    if faults := list(pdf_faults(pdf)):
        yield from (f"{pdf.name} {fault}" for fault in faults)
    elif fault := unlikeness(rendered_pdf(pdf), png, ignored_boxes(png.stem, "PDF"), MOST_NOTICEABLE_PIXELS):
        yield f"{pdf.name} {fault}"


def subset_tag_faults(pdfs):
    """The examples run in processes of their own, but a subset tag must still stand for one subset only."""
    seen = {}
    for pdf in pdfs:
        for name, program in font_programs(pdf).items():
            tag = name.partition("+")[0]
            if seen.setdefault(tag, (pdf, program))[1] != program:
                yield f"{pdf.name} and {seen[tag][0].name} give the tag {tag} to different subsets"


def copied_picture_faults(folder):
    """The pictures of the documents are gallery pictures, copied unchanged, so that they show what the code draws."""
    for picture in sorted((ROOT / "docs/images").glob("*.png")):
        made = folder / picture.name
        if not made.exists():
            yield f"docs/images/{picture.name} is no example's picture"
        elif made.read_bytes() != picture.read_bytes():
            yield f"docs/images/{picture.name} is not the gallery's picture: copy build/gallery/{picture.name} over it"


def main():
    build = Path(sys.argv[1])
    names = sorted(source.stem for source in (ROOT / "examples").glob("*.cpp"))
    if not all((build / "bin" / f"example_{name}").exists() for name in names):
        print("the examples are not built")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        subprocess.run([ROOT / "tools/make_gallery.py", build, folder], check=True, stdout=subprocess.DEVNULL)
        faults = [fault for example in names for fault in faults_of(folder / f"{example}.png")]
        faults += list(subset_tag_faults([folder / f"{example}.pdf" for example in names]))
        faults += list(copied_picture_faults(folder))
    sys.exit("\n".join(faults) or 0)


main()
