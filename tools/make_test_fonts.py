#!/usr/bin/python3
"""Writes the small fonts of fuzz/cases/font_file/, which the tests use too. Each has only the letters A to D."""

from pathlib import Path

from fontTools import cffLib
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.psCharStrings import T2CharString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection

FOLDER = Path(__file__).resolve().parent.parent / "fuzz/cases/font_file"
LETTERS = "ABCD"
FIXED_TIME = 3_800_000_000  # seconds since 1904, so that every run writes the same bytes
FIRST_SUBROUTINE = -107


def start_font(glyph_names, true_type):
    builder = FontBuilder(1000, isTTF=true_type)
    builder.updateHead(created=FIXED_TIME, modified=FIXED_TIME)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(glyph_names)
    builder.setupCharacterMap({ord(letter): name for letter, name in zip(LETTERS, glyph_names[1:])})
    return builder


def finish_font(builder, name):
    builder.setupHorizontalMetrics({glyph: (500 + 10 * i, 0) for i, glyph in enumerate(builder.font.getGlyphOrder())})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": name, "styleName": "Regular", "psName": name}, mac=False)
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, fsType=0)
    builder.setupPost(keepGlyphNames=False)
    return builder.font


def true_type_font(name):
    """With short offsets. D is made of C, and C of A."""
    builder = start_font([".notdef", *LETTERS], true_type=True)
    glyphs = {}
    for glyph, height in ((".notdef", 100), ("A", 700), ("B", 400)):
        pen = TTGlyphPen(None)
        pen.moveTo((0, 0))
        pen.lineTo((200, height))
        pen.lineTo((400, 0))
        pen.closePath()
        glyphs[glyph] = pen.glyph()
    for glyph, part in (("C", "A"), ("D", "C")):
        pen = TTGlyphPen(glyphs)
        pen.addComponent(part, (0.5, 0, 0, 0.75, 0, 300))
        pen.addComponent(".notdef", (1, 0, 0, 1, 0, 0))
        glyphs[glyph] = pen.glyph()
    builder.setupGlyf(glyphs)
    return finish_font(builder, name)


def private_dict(height):
    private = cffLib.PrivateDict()
    private.BlueScale = 0.04
    private.Subrs = cffLib.SubrsIndex()
    private.Subrs.append(T2CharString(program=[200, height, 200, -height, "rlineto", "return"]))
    return private


def cff_font(name, glyph_names):
    builder = start_font(glyph_names, true_type=False)
    programs = {
        glyph: T2CharString(program=[0, 10 * i, "rmoveto", FIRST_SUBROUTINE, "callsubr", "endchar"])
        for i, glyph in enumerate(glyph_names)
    }
    builder.setupCFF(name, {}, programs, {})
    top = builder.font["CFF "].cff.topDictIndex[0]
    top.Private = private_dict(700)
    for program in programs.values():
        program.private = top.Private
    return finish_font(builder, name)


def cid_keyed_font():
    """With two font dictionaries, each with a subroutine of its own, and CIDs that are not the glyph numbers."""
    font = cff_font("CidKeyed", [".notdef", *(f"cid{10 * number:05}" for number in range(1, 5))])
    top = font["CFF "].cff.topDictIndex[0]
    del top.Private
    top.ROS = ("Adobe", "Identity", 0)
    top.FDArray = cffLib.FDArrayIndex()
    for height in (700, 400):
        dictionary = cffLib.FontDict()
        dictionary.Private = private_dict(height)
        top.FDArray.append(dictionary)
    top.FDSelect = cffLib.FDSelect(format=3)
    top.FDSelect.gidArray = [0, 0, 0, 1, 1]
    return font


def main():
    true_type_font("TrueType").save(FOLDER / "true_type.ttf")
    cff_font("NameKeyed", [".notdef", *LETTERS]).save(FOLDER / "name_keyed.otf")
    cid_keyed_font().save(FOLDER / "cid_keyed.otf")
    collection = TTCollection()
    collection.fonts = [true_type_font("First"), true_type_font("Second")]
    collection.save(FOLDER / "collection.ttc")


if __name__ == "__main__":
    main()
