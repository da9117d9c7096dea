"""Holds the image writers and readers against Pillow, pngcheck and two public decoder suites."""

import configparser
import itertools
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

PROGRAM = Path(sys.argv.pop(1)) / "bin" / "raster_images"
SOURCE = Path(os.environ.get("QUELPLOT_SOURCE", ".")).resolve()
# The suites sit in the folder "shared/data" beside the project's checkout, or beside a folder above it.
SUITES = next((folder / "shared" / "data" for folder in SOURCE.parents if (folder / "shared" / "data").is_dir()),
              SOURCE.parent / "shared" / "data")
NO_KEY, ALPHA_CHANNEL = -0x1000000, -1
TRY_PALETTE, FORCE_PALETTE, NO_PALETTE = range(3)
BGRA = [2, 1, 0, 3]
TOP_BYTE = np.array([0, 0, 0, 255], np.uint8)


def picture(width, height, colors):
    """Opaque RGBA noise in at most so many colours."""
    random = np.random.default_rng(colors)
    palette = random.integers(0, 256, (colors, 4), np.uint8) | TOP_BYTE
    return palette[random.integers(0, colors, (height, width))]


def ramps():
    """A smooth picture of thousands of colours."""
    y, x = np.mgrid[0:96, 0:128]
    return np.dstack([2 * x, 2 * y, x + y, np.full_like(x, 255)]).astype(np.uint8)


def visible(rgba):
    """A fully transparent pixel has no colour."""
    return np.where(rgba[..., 3:] == 0, 0, rgba)


def pillow(path):
    with Image.open(path) as image:
        if image.mode.startswith("I"):  # Pillow would clip 16-bit grey.
            grey = np.asarray(image)
            alpha = np.where(grey == image.info.get("transparency", -1), 0, 255)
            return np.dstack([grey >> 8] * 3 + [alpha]).astype(np.uint8)
        return np.asarray(image.convert("RGBA"))


class Codecs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def encode(self, rgba, form, interlace=0, key=NO_KEY, mode=TRY_PALETTE, dither=0):
        raw, file = self.folder / "in.raw", self.folder / "image"
        raw.write_bytes(np.array(rgba.shape[1::-1], "<i4").tobytes() + (rgba[..., BGRA] ^ TOP_BYTE).tobytes())
        subprocess.run([PROGRAM, "encode", raw, file, form, *map(str, (interlace, key, mode, dither))], check=True)
        if form in ("png", "block"):
            subprocess.run(["pngcheck", "-q", file], check=True)
        return file

    def decode(self, file):
        """RGBA, or None for a refusal."""
        raw = self.folder / "out.raw"
        code = subprocess.run([PROGRAM, "decode", file, raw]).returncode
        self.assertIn(code, (0, 1), file)
        if code:
            return None
        width, height = np.fromfile(raw, "<i4", 2)
        return (np.fromfile(raw, np.uint8, offset=8).reshape(height, width, 4) ^ TOP_BYTE)[..., BGRA]

    def assert_same(self, actual, expected):
        self.assertIsNotNone(actual)
        np.testing.assert_array_equal(visible(actual), visible(expected))

    def suite(self, name, pattern):
        files = sorted((SUITES / name).glob(pattern))
        if not files:
            self.skipTest(f"{name} is absent")
        return files

    def test_lossless_writers(self):
        sizes = [(1, 1, 1), (9, 8, 2), (13, 9, 3), (31, 17, 16), (7, 33, 17), (150, 130, 256)]
        for size, form, interlace in itertools.product(sizes, ("png", "gif", "bmp"), (0, 1)):
            with self.subTest(size=size, form=form, interlace=interlace):
                file = self.encode(picture(*size), form, interlace)
                self.assert_same(pillow(file), picture(*size))
                self.assert_same(self.decode(file), picture(*size))
        for form, mode in itertools.product(("png", "bmp"), (TRY_PALETTE, NO_PALETTE, 0x80, 0x89)):
            with self.subTest(form=form, mode=mode):
                self.assert_same(pillow(self.encode(ramps()[:, 1:], form, 1, mode=mode)), ramps()[:, 1:])

    def test_alpha_channels(self):
        rgba = picture(21, 10, 100)
        rgba[..., 3] = np.linspace(0, 255, 21)
        for form in ("png", "block"):
            self.assert_same(pillow(self.encode(rgba, form, key=ALPHA_CHANNEL)), rgba)
        # Pillow 9 does not know the 56-byte header, so it is handed the rows alone.
        rows = self.encode(rgba, "alpha-bmp").read_bytes()[14 + 56:]
        self.assert_same(np.asarray(Image.frombytes("RGBA", (21, 10), rows, "raw", "BGRA", 0, -1)), rgba)

    def test_color_keys(self):
        rgba = picture(20, 20, 9)
        key = int.from_bytes(rgba[0, 0, :3].tobytes(), "big")
        expected = np.where((rgba == rgba[0, 0]).all(2, keepdims=True), 0, rgba)
        for form, mode in (("gif", TRY_PALETTE), ("png", TRY_PALETTE), ("png", NO_PALETTE)):
            self.assert_same(pillow(self.encode(rgba, form, key=key, mode=mode)), expected)

    def test_reduced_palettes_stay_close(self):
        def block_error(rgba):
            return np.abs((rgba - ramps().astype(float)).reshape(24, 4, 32, 4, 4).mean((1, 3))).mean()

        errors = []
        for dither in range(3):
            gif = pillow(self.encode(ramps(), "gif", dither=dither))
            for form in ("png", "bmp"):
                self.assert_same(pillow(self.encode(ramps(), form, mode=FORCE_PALETTE, dither=dither)), gif)
            errors.append(block_error(gif))
        self.assertLess(errors[0], 4)
        self.assertLess(max(errors[1:]), errors[0], "dithering brings the mean of a block closer")

    def test_jpeg(self):
        for interlace in (0, 1):
            file = self.encode(ramps(), "jpg", interlace)
            with Image.open(file) as image:
                self.assertEqual(image.info.get("progressive", 0), interlace)
            self.assertLess(np.abs(pillow(file) - ramps().astype(int)).max(), 8)

    def test_files_written_by_pillow(self):
        kinds = [("JPEG", "RGB"), ("JPEG", "L"), ("BMP", "1"), ("BMP", "P"), ("BMP", "RGB"), ("GIF", "P")]
        for form, mode in kinds:
            with self.subTest(form=form, mode=mode):
                file = self.folder / "theirs"
                Image.fromarray(ramps()[:, 3:, :3]).convert(mode).save(file, form)
                self.assert_same(self.decode(file), pillow(file))

    def test_pngsuite(self):
        for file in self.suite("pngsuite", "*.png"):
            with self.subTest(file.name):
                actual = self.decode(file)
                if file.name.startswith("x"):
                    self.assertIsNone(actual)
                elif file.stem in ("tbbn0g04", "tbbn2c16", "tbgn2c16"):
                    # Pillow does not scale the colour key of these depths. It is the colour of their corner.
                    expected = pillow(file) | TOP_BYTE
                    self.assert_same(actual, np.where((expected == expected[0, 0]).all(2, keepdims=True), 0, expected))
                else:
                    self.assert_same(actual, pillow(file))

    def test_gifsuite(self):
        """The reader gives the first image alone; where that is the whole first frame, the suite has its pixels."""
        composed = ("images-combine", "images-overlap", "high-color", "image-inside-bg", "image-outside-bg",
                    "image-overlap-bg", "no-data", "image-zero-width", "image-zero-height", "image-zero-size",
                    "missing-pixels", "dispose-restore-background", "dispose-restore-previous")
        for file in self.suite("gifsuite", "*.gif"):
            with self.subTest(file.name):
                actual = self.decode(file)
                notes = configparser.ConfigParser(strict=False, interpolation=None)
                notes.read(file.with_suffix(".conf"), "latin-1")
                frame = notes["config"]["frames"].split(",")[0]
                if frame and file.stem not in composed:
                    shape = notes["config"].getint("height"), notes["config"].getint("width"), 4
                    self.assert_same(actual, np.fromfile(file.parent / notes[frame]["pixels"], np.uint8).reshape(shape))


if __name__ == "__main__":
    unittest.main()
