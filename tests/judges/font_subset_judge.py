"""fontTools reads from each font what the engine reads, and finds in its subset the used outlines and no others."""

import io
import math
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools.cffLib import CFFFontSet
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import calcChecksum

DEBIAN = Path("/usr/share/fonts")
SMALL = Path(os.environ["QUELPLOT_SOURCE"]) / "fuzz/cases/font_file"
CASES = [
    (DEBIAN / "truetype/liberation2/LiberationMono-Italic.ttf", 0, "Value \u00c5\u01fb\u1ec7\u20ac"),
    (DEBIAN / "truetype/dejavu/DejaVuSans.ttf", 0, "\u01d6\u1ea4\u05d0\ufefb"),
    (DEBIAN / "opentype/cantarell/Cantarell-Regular.otf", 0, "Value \u00c5\u0416"),
    (DEBIAN / "truetype/wqy/wqy-microhei.ttc", 1, "i\u56fe\u8868"),
    (SMALL / "true_type.ttf", 0, "D"),
    (SMALL / "name_keyed.otf", 0, "B"),
    (SMALL / "cid_keyed.otf", 0, "BC"),
]


def expected_facts(font, names):
    def scaled(value):
        return math.floor(value * 1000 / font["head"].unitsPerEm + 0.5)

    head, os2, post = font["head"], font["OS/2"], font["post"]
    flags = 32 + (1 if post.isFixedPitch else 0) + (64 if head.macStyle & 2 else 0)
    facts = [font["name"].getDebugName(6), *map(scaled, (head.xMin, head.yMin, head.xMax, head.yMax))]
    facts += [scaled(os2.sTypoAscender), -abs(scaled(os2.sTypoDescender)), math.floor(post.italicAngle + 0.5), flags]
    for name in names:
        facts += [font.getGlyphID(name), scaled(font["hmtx"][name][0])]
    return [str(fact) for fact in facts]


def with_components(glyf, names):
    parts = {part for name in names for part in glyf[name].getComponentNames(glyf)}
    return set(names) | (with_components(glyf, parts) if parts else set())


def check_true_type(font, kept, data):
    subset = TTFont(io.BytesIO(data))
    for tag in ("glyf", "loca"):
        assert subset.reader.tables[tag].checkSum == calcChecksum(subset.reader[tag]), tag
    tags = [data[12 + 16 * i : 16 + 16 * i] for i in range(subset.reader.numTables)]
    assert tags == sorted(tags), tags
    subset.setGlyphOrder(font.getGlyphOrder())
    kept = with_components(font["glyf"], kept)
    for name in font.getGlyphOrder():
        if name in kept:
            assert subset["glyf"][name].getCoordinates(subset["glyf"]) == font["glyf"][name].getCoordinates(font["glyf"])
        else:
            assert subset["glyf"][name].numberOfContours == 0, name


def path_of(char_string):
    pen = RecordingPen()
    char_string.draw(pen)
    return pen.value


def check_cff(font, kept, data):
    fonts = CFFFontSet()
    fonts.decompile(io.BytesIO(data), None)
    subset, original = fonts.topDictIndex[0], font["CFF "].cff.topDictIndex[0]
    for number, (name, new_name) in enumerate(zip(font.getGlyphOrder(), subset.charset, strict=True)):
        expected = path_of(original.CharStrings[name]) if name in kept else []
        assert path_of(subset.CharStrings[new_name]) == expected, name
        assert number == 0 or not hasattr(original, "ROS") or new_name == f"cid{number:05}"


def main():
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "subset"
        for path, index, text in CASES:
            print(path.name)
            command = [Path(sys.argv[1]) / "bin/subset_font", path, str(index), text.encode(), output]
            facts = subprocess.run(command, capture_output=True, text=True, check=True).stdout.split()
            font = TTFont(path, fontNumber=index)
            names = [font.getBestCmap()[ord(character)] for character in text]
            assert facts == expected_facts(font, names), (facts, expected_facts(font, names))
            check = check_true_type if "glyf" in font else check_cff
            check(font, {font.getGlyphName(0), *names}, output.read_bytes())


main()
