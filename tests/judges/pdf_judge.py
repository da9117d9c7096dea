#!/usr/bin/python3
"""Checks that the PDF scenes pass qpdf, look like their PNGs in poppler, give their text back, and embed font subsets
that fontTools reads; and that a document of several pages shares its fonts."""
import io
import re
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

from fontTools.cffLib import CFFFontSet
from fontTools.ttLib import TTFont
from judging import pdf_faults, rendered_pdf, unlikeness

SCENES = ["shapes", "paints", "triangles", "symbols", "text", "fonts", "transformed", "shadow", "hostile"]
# PDF has no drop shadow: only the drawing, within its old canvas less the blur of the comparison, is compared.
IGNORED = {"shadow": [(314, 0, 10_000, 10_000), (0, 234, 10_000, 10_000)]}
LABELS = {
    "text": ["Fish & <chips>, 12 \u20ac", "Red under x", "second line2", "Upright"],
    "fonts": ["Liberation \u00c5\u20ac", "Cantarell \u00c5\u0416", "Micro Hei \u56fe\u8868"],
}
# name: the font's type in pdffonts
FONTS = {
    "text": {"LiberationSans": "CID TrueType", "LiberationSans-Bold": "CID TrueType",
             "LiberationSans-Italic": "CID TrueType"},
    "fonts": {"LiberationSans": "CID TrueType", "Cantarell-Regular": "CID Type 0C",
              "WenQuanYiMicroHeiMono": "CID TrueType"},
}


def objects_of(data):
    """Maps each object number to its dictionary and its stream, inflated. Our files put ">>" and a line feed only at
    the end of an object's dictionary."""
    objects = {}
    for match in re.finditer(rb"(?:^|\n)(\d+) 0 obj\n<<", data):
        end = data.index(b">>\n", match.end())
        dictionary, stream = data[match.end():end], None
        if data.startswith(b"stream\n", end + 3):
            length = int(re.search(rb"/Length (\d+)", dictionary).group(1))
            stream = data[end + 10:end + 10 + length]
            if b"/FlateDecode" in dictionary:
                stream = zlib.decompress(stream)
        objects[int(match.group(1))] = (dictionary, stream)
    return objects


def font_faults(pdf, expected):
    listing = subprocess.run(["pdffonts", pdf], capture_output=True, text=True, check=True).stdout.splitlines()[2:]
    fonts = {}
    for line in listing:
        name, rest = line.split(None, 1)
        fonts[name.partition("+")[2] if re.match(r"[A-Z]{6}\+", name) else name] = rest
    if set(fonts) != set(expected):
        yield f"has the fonts {sorted(fonts)}, not subsets of {sorted(expected)}"
    for name, rest in fonts.items():
        if not rest.startswith(expected.get(name, "?")) or rest.split()[-5:-2] != ["yes", "yes", "yes"]:
            yield f"has the font {name} as {rest}"

    objects = objects_of(pdf.read_bytes())
    for dictionary, _ in objects.values():
        for kind, number in re.findall(rb"/FontFile([23]) (\d+) 0 R", dictionary):
            program_dictionary, program = objects[int(number)]
            try:
                if kind == b"2":
                    font = TTFont(io.BytesIO(program))
                    font["glyf"], font["hmtx"]  # noqa: B018, parsed on access
                else:
                    assert b"/Subtype/CIDFontType0C" in program_dictionary
                    cff = CFFFontSet()
                    cff.decompile(io.BytesIO(program), None)
                    assert len(cff.topDictIndex[0].CharStrings) > 1
            except Exception as error:  # noqa: BLE001, any failure to read is the fault
                yield f"embeds a font file that fontTools cannot read: {error!r}"


def text_faults(pdf, labels):
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
    for label in labels:
        if label not in text:
            yield f"does not give back {label!r} but {text!r}"


def faults_of(pdf):
    if faults := list(pdf_faults(pdf)):
        yield from faults
        return
    if pdf.stem in FONTS:
        yield from font_faults(pdf, FONTS[pdf.stem])
    yield from text_faults(pdf, LABELS.get(pdf.stem, []))
    if pdf.stem != "hostile" and (fault := unlikeness(rendered_pdf(pdf), pdf.with_suffix(".png"),
                                                     IGNORED.get(pdf.stem, ()))):
        yield fault


def book_faults(book, folder):
    """The scenes again, one a page: the fonts of every page once, and each page like its scene."""
    yield from pdf_faults(book)
    yield from font_faults(book, FONTS["text"] | FONTS["fonts"])
    data = book.read_bytes()
    for key in (b"/Type/Catalog", b"/Type/Pages"):
        if data.count(key) != 1:
            yield f"has {data.count(key)} objects {key.decode()}"
    for page, scene in enumerate(SCENES, 1):
        if scene != "hostile" and (fault := unlikeness(rendered_pdf(book, page), folder / f"{scene}.png",
                                                      IGNORED.get(scene, ()))):
            yield f"page {page} {fault}"


def main():
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        subprocess.run([Path(sys.argv[1]) / "bin/vector_scenes", folder, "png", "pdf"], check=True)
        faults = [f"{scene}.pdf {fault}" for scene in SCENES for fault in faults_of(folder / f"{scene}.pdf")]
        faults += [f"book.pdf {fault}" for fault in book_faults(folder / "book.pdf", folder)]
    sys.exit("\n".join(faults) or 0)


main()
