#!/usr/bin/env python3
"""Writes engine/text/markup/unicode_tables.cpp from the Unicode Character Database.

Usage: make_unicode_tables.py [DATABASE_FOLDER]

The default folder is that of Debian's unicode-data package. The result is checked in, so the build needs neither.
"""

import sys
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "engine/text/markup/unicode_tables.cpp"

# The numbers of `CharClass`; every other bidirectional type is neutral.
CLASS_NUMBERS = {"L": 1, "R": 2, "AL": 3, "NSM": 4, "EN": 5, "AN": 6, "ES": 7, "ET": 8, "CS": 9}
CLASS_TABLE_END = 9600
NEUTRAL_BLOCK = range(0x07C0, 0x0800)  # N'Ko, whose letters the engine does not join
ARABIC_BLOCK = range(0x0600, 0x0700)
SHAPED_LETTERS = range(0x0622, 0x064B)
TRANSPARENT_CATEGORIES = ("Mn", "Me", "Cf")


def read_fields(path):
    """Maps each code point of a database file to its fields."""
    lines = (line.partition("#")[0].strip() for line in path.read_text(encoding="utf-8").splitlines())
    rows = ([field.strip() for field in line.split(";")] for line in lines if line)
    return {int(row[0], 16): row for row in rows}


def class_words(characters):
    def number(code):
        if code not in characters or code in NEUTRAL_BLOCK:
            return 0
        return CLASS_NUMBERS.get(characters[code][4], 0)

    return [sum(number(first + i) << 4 * i for i in range(8)) for first in range(0, CLASS_TABLE_END, 8)]


def joining_types(characters, shaping):
    def letter(code):
        if code in shaping:
            return shaping[code][2]
        return "T" if code in characters and characters[code][2] in TRANSPARENT_CATEGORIES else "U"

    return "".join(letter(code) for code in ARABIC_BLOCK)


def presentation_forms(characters):
    by_decomposition = {row[5]: code for code, row in sorted(characters.items())}
    return [
        [by_decomposition.get(f"<{form}> {code:04X}", 0) for form in ("final", "initial", "medial")]
        for code in SHAPED_LETTERS
    ]


def rows(items, per_row, separator=" "):
    return "\n".join("    " + separator.join(items[i : i + per_row]) for i in range(0, len(items), per_row))


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode")
    characters = read_fields(folder / "UnicodeData.txt")
    shaping_file = folder / "ArabicShaping.txt"
    version = shaping_file.read_text(encoding="utf-8").partition("-")[2].partition(".txt")[0]
    joining = joining_types(characters, read_fields(shaping_file))
    forms = ["{" + ", ".join(f"0x{code:04X}" for code in row) + "}," for row in presentation_forms(characters)]
    OUTPUT.write_text(f"""\
// Written by tools/make_unicode_tables.py from the Unicode Character Database {version}. Do not edit.

#include "engine/text/markup/unicode_tables.h"

namespace qlx {{

// clang-format off
const std::array<uint32_t, kClassTableEnd / kClassesPerWord> kCharClassWords = {{
{rows([f"0x{word:08X}," for word in class_words(characters)], 8)}
}};

const std::string_view kJoiningTypes =
{rows([f'"{joining[i : i + 64]}"' for i in range(0, len(joining), 64)], 1)};

const std::array<PresentationForms, kLastShapedLetter - kFirstShapedLetter + 1> kPresentationForms = {{{{
{rows(forms, 4)}
}}}};
// clang-format on

}}  // namespace qlx
""")


if __name__ == "__main__":
    main()
