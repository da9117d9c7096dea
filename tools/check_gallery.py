#!/usr/bin/python3
"""Proves that the gallery is the same everywhere: check_gallery.py LINUX_BUILD WINDOWS_BUILD DLL OUTPUT_FOLDER

1. The Linux gallery, made twice, gives the same bytes for every file, but for a PDF's creation date and subset tags.
   The second run has a locale with a decimal comma, another time zone, and fresh memory filled with a pattern (which
   shows a value that is read before it is set).
2. The gallery made under Wine by the Windows programs through DLL, made twice, gives the same bytes in the same way.
   The second run has the decimal-comma locale and the other time zone, which Wine hands to Windows.
3. The first Windows gallery equals the first Linux one, but for the C libraries' rounding: at most 0.1% of a
   picture's pixels, of an SVG's numbers or of a PDF's numbers may differ, and a number by one unit of its last digit
   only. Pictures of another size, and any other difference, fail.
"""
import os
import re
import shutil
import subprocess
import sys
import zlib
from pathlib import Path

import numpy
from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
MAKE_GALLERY = ROOT / "tools/make_gallery.py"
DECIMAL_COMMA_LOCALE = "de_DE.UTF-8"
OTHER_TIME_ZONE = "Pacific/Chatham"  # 12:45 from UTC, 13:45 in summer
WINDOWS_TIME_ZONE = "CHA-12:45CHD"  # the same offsets in the only form that the Windows C library reads
MEMORY_PATTERN = "165"
LARGEST_SHARE = 0.001
SHOWN_DIFFERENCES = 5

PDF_DATE = re.compile(rb"/CreationDate\(D:\d{14}\)")
PDF_SUBSET_TAG = re.compile(rb"/[A-Z]{6}\+")
PDF_OBJECT = re.compile(rb"(\d+) 0 obj\n(.*?)\nendobj\n", re.DOTALL)
PDF_STREAM = re.compile(rb"(.*?)stream\n(.*)\nendstream", re.DOTALL)
# Names (PDF resources, SVG identifiers and references, colours) are compared whole; the rest of a number may round.
TOKEN = re.compile(rb"(?P<name>(?:/|#|id=['\"])[A-Za-z_]+\d*|#[0-9A-Fa-f]{6})|(?P<number>-?(?:\d+\.?\d*|\.\d+))")


def make_gallery(build, output, environment):
    subprocess.run([MAKE_GALLERY, build, output], env=os.environ | environment, check=True, stdout=subprocess.DEVNULL)


def locale_folder(build):
    """The decimal-comma locale that the tests build, made here when the build has none."""
    folder = build / "locales"
    if not (folder / DECIMAL_COMMA_LOCALE).exists():
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", folder / DECIMAL_COMMA_LOCALE], check=True)
    return folder


def without_pdf_variables(data):
    return PDF_SUBSET_TAG.sub(b"/TAG+", PDF_DATE.sub(b"/CreationDate(D:)", data))


def comparable(path):
    data = path.read_bytes()
    return without_pdf_variables(data) if path.suffix == ".pdf" else data


def first_difference(a, b):
    index = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    shown = slice(index, index + 40)
    return f"sizes {len(a)} and {len(b)}, first difference at byte {index}: {a[shown]!r} / {b[shown]!r}"


def pictures_in(folder):
    return {path.name for path in folder.iterdir() if path.suffix in (".png", ".svg", ".pdf")}


def check_same_bytes(first, second):
    names, others = pictures_in(first), pictures_in(second)
    faults = [f"{name}: made in one run only" for name in sorted(names ^ others)]
    for name in sorted(names & others):
        a, b = comparable(first / name), comparable(second / name)
        if a != b:
            faults.append(f"{name}: {first_difference(a, b)}")
    return len(names), faults


def compare_pixels(linux, windows):
    a, b = (numpy.asarray(Image.open(path).convert("RGBA"), dtype=numpy.int16) for path in (linux, windows))
    if a.shape != b.shape:
        return False, f"sizes {a.shape[1]}x{a.shape[0]} and {b.shape[1]}x{b.shape[0]}"
    difference = numpy.abs(a - b).max(axis=2)
    rows, columns = numpy.nonzero(difference)
    if len(rows) == 0:
        return True, ""
    share = len(rows) / (a.shape[0] * a.shape[1])
    shown = ", ".join(f"({x},{y}) by {difference[y, x]}" for y, x in list(zip(rows, columns))[:SHOWN_DIFFERENCES])
    report = (f"{len(rows)} pixels ({share:.4%}) differ, by at most {difference.max()} in a channel, within x "
              f"{columns.min()}..{columns.max()}, y {rows.min()}..{rows.max()}: {shown}")
    return share <= LARGEST_SHARE, report


def last_place(number):
    digits = number.partition(b".")[2]
    return 10.0 ** -len(digits)


def numbers_and_text(data):
    """The numbers of a text, and the text between them with each number's place marked."""
    numbers, text, end = [], [], 0
    for match in TOKEN.finditer(data):
        if match["number"]:
            numbers.append(match["number"])
            text += [data[end:match.start()], b"\0"]
            end = match.end()
    return numbers, b"".join(text + [data[end:]])


def compare_texts(a, b, what):
    """Texts that are equal but for numbers, each off by one unit of the last digit of the longer one."""
    (numbers_a, text_a), (numbers_b, text_b) = numbers_and_text(a), numbers_and_text(b)
    if text_a != text_b or len(numbers_a) != len(numbers_b):
        return None, f"{what}: {first_difference(a, b)}"
    differing = []
    for x, y in zip(numbers_a, numbers_b):
        if x != y:
            if abs(float(x) - float(y)) > min(last_place(x), last_place(y)) * 1.0001:
                return None, f"{what}: the numbers {x.decode()} and {y.decode()} differ by more than their last digit"
            differing.append(f"{x.decode()}/{y.decode()}")
    return (len(differing), len(numbers_a)), ", ".join(differing[:SHOWN_DIFFERENCES])


def pdf_objects(data):
    """Each object's dictionary (without its stream's length) and its stream, inflated."""
    objects = []
    for number, body in PDF_OBJECT.findall(without_pdf_variables(data)):
        dictionary, stream = body, b""
        if match := PDF_STREAM.fullmatch(body):
            dictionary, stream = re.sub(rb"/Length \d+", b"", match[1]), match[2]
            if b"/FlateDecode" in dictionary:
                stream = zlib.decompress(stream)
        objects.append((number, dictionary, stream))
    return objects


def compare_numbers(linux, windows, parts_a, parts_b):
    """Compares pieces of text with `compare_texts`, and sums its counts."""
    if len(parts_a) != len(parts_b):
        return False, f"{len(parts_a)} and {len(parts_b)} parts"
    differing, total, shown = 0, 0, []
    for (what, a), (_, b) in zip(parts_a, parts_b):
        counts, report = compare_texts(a, b, what)
        if counts is None:
            return False, report
        differing, total = differing + counts[0], total + counts[1]
        if report:
            shown.append(f"{what}: {report}")
    if differing == 0:
        return True, ""
    share = differing / max(total, 1)
    return share <= LARGEST_SHARE, f"{differing} of {total} numbers ({share:.4%}) differ: " + "; ".join(shown)


def compare_svg(linux, windows):
    return compare_numbers(linux, windows, [("text", linux.read_bytes())], [("text", windows.read_bytes())])


def compare_pdf(linux, windows):
    def parts(path):
        return [(f"object {number.decode()}{part}", text)
                for number, dictionary, stream in pdf_objects(path.read_bytes())
                for part, text in ((" dictionary", dictionary), (" stream", stream))]

    return compare_numbers(linux, windows, parts(linux), parts(windows))


COMPARE = {".png": compare_pixels, ".svg": compare_svg, ".pdf": compare_pdf}


def check_windows(linux, windows):
    faults, notes = [], []
    files = sorted(path for path in linux.iterdir() if path.suffix in COMPARE)
    for path in files:
        other = windows / path.name
        if not other.exists():
            faults.append(f"{path.name}: not made on Windows")
            continue
        if comparable(path) == comparable(other):
            continue
        within, report = COMPARE[path.suffix](path, other)
        (notes if within else faults).append(f"{path.name}: {report}")
    return len(files), faults, notes


def main():
    linux_build, windows_build, dll, output = (Path(argument).resolve() for argument in sys.argv[1:5])
    linux, again = output / "linux", output / "linux-decimal-comma"
    windows, windows_again = output / "windows", output / "windows-decimal-comma"
    shutil.rmtree(output, ignore_errors=True)
    first = {"LC_ALL": "C.UTF-8"}
    second = {"LC_ALL": DECIMAL_COMMA_LOCALE, "LOCPATH": str(locale_folder(linux_build))}
    through_dll = {"QUELPLOT_PLUGIN": str(dll)}
    make_gallery(linux_build, linux, first)
    make_gallery(linux_build, again, second | {"TZ": OTHER_TIME_ZONE, "MALLOC_PERTURB_": MEMORY_PATTERN})
    make_gallery(windows_build, windows, first | through_dll)
    make_gallery(windows_build, windows_again, second | through_dll | {"TZ": WINDOWS_TIME_ZONE})

    faults = []
    for system, runs in (("Linux", (linux, again)), ("Windows", (windows, windows_again))):
        count, differing = check_same_bytes(*runs)
        print(f"Two {system} runs, the second under {DECIMAL_COMMA_LOCALE} and another time zone: {count} files, "
              f"{len(differing)} differ")
        faults += [f"{system}: {fault}" for fault in differing]
    count, windows_faults, notes = check_windows(linux, windows)
    faults += windows_faults
    print(f"Windows against Linux: {count} files, {len(notes)} within the C libraries' rounding, "
          f"{len(windows_faults)} beyond it")
    for line in notes:
        print(f"  within: {line}")
    for line in faults:
        print(f"  FAULT: {line}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
