"""Order, mirroring and Arabic shaping of random mixed lines agree with fribidi.

Paired brackets are left out: the engine resolves them as ordinary neutrals, as Unicode did before version 6.3.
"""

import random
import subprocess
import sys
import unicodedata
from pathlib import Path

HEBREW = "\u05d0\u05d1\u05d2"
ARABIC = [chr(code) for code in (*range(0x0622, 0x063B), *range(0x0640, 0x064B))] + list("\u0644\u0627" * 6)
GROUPS = ["abc", HEBREW, ARABIC, ARABIC, "123", "\u0661\u0662", "+-", "$%", ",.:", "  !", "<>\u00ab"]
LIGATURE_FILLER = "\ufeff"


def random_line(generator):
    characters = [generator.choice(generator.choice(GROUPS)) for _ in range(generator.randint(0, 14))]
    characters.insert(generator.randint(0, len(characters)), generator.choice(["\u05d3\u05b0", "\u0628\u064b", "\u05d4"]))
    return "".join(characters)


def without_isolated_forms(line):
    """The engine shows a letter that joins on neither side by its own code."""

    def plain(character):
        form, *letters = unicodedata.decomposition(character).split() or [""]
        if form != "<isolated>":
            return character
        if len(letters) == 1 or letters[0] == "0020":
            return chr(int(letters[-1], 16))
        return character

    return "".join(plain(character) for character in line if character != LIGATURE_FILLER)


def without_marks(line):
    """fribidi moves a mark behind its letter again. The engine leaves it where reversing puts it."""
    return "".join(character for character in line if not unicodedata.combining(character))


def run(command, lines):
    text = "\n".join(lines) + "\n"
    return subprocess.run(command, input=text, capture_output=True, encoding="utf-8", check=True).stdout.splitlines()


def main():
    program = Path(sys.argv[1]) / "bin/visual_order"
    generator = random.Random(1)
    lines = [random_line(generator) for _ in range(3000)]
    failures = 0
    for direction, option in (("auto", "--wltr"), ("ltr", "--ltr"), ("rtl", "--rtl")):
        expected = map(without_isolated_forms, run(["fribidi", "--nopad", "--nobreak", option], lines))
        for line, ours, theirs in zip(lines, run([program, direction], lines), expected, strict=True):
            if without_marks(ours) != without_marks(theirs):
                failures += 1
                print(f"{direction}: {line!a} gives {ours!a}, fribidi {theirs!a}")
    return 1 if failures else 0


sys.exit(main())
