#!/usr/bin/python3
"""Runs every example and writes an index of the pictures: make_gallery.py BUILD_FOLDER OUTPUT_FOLDER [NAME...]"""
import html
import itertools
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

PAGE = """<!DOCTYPE html>
<meta charset="utf-8">
<title>Quelplot gallery</title>
<style>
  body {{ font: 15px sans-serif; margin: 2em; color: #223; background: #f3f4f7; }}
  figure {{ display: inline-block; vertical-align: top; margin: 1em; width: min-content; }}
  img {{ box-shadow: 0 1px 6px #0003; }}
</style>
<h1>Quelplot gallery</h1>
{figures}
"""
FIGURE = """<figure><img src="{name}.png" alt="{name}">
<figcaption><b>{name}</b> (<a href="{name}.svg">SVG</a>, <a href="{name}.pdf">PDF</a>) {caption}</figcaption></figure>"""


def run_example(build, output, name):
    program, plugin, runner = build / "bin" / f"example_{name}", build / "quelplot.so", []
    if (build / "quelplot.dll").exists():
        program, plugin, runner = program.with_suffix(".exe"), build / "quelplot.dll", [ROOT / "tools/wine.sh"]
    environment = {"FONTPATH": str(build / "fonts"), "QUELPLOT_PLUGIN": str(plugin)} | os.environ
    subprocess.run([*runner, program, output], env=environment, check=True)


def caption_of(name):
    """An example begins with a comment, of one line or more, that says what it shows."""
    lines = (ROOT / "examples" / f"{name}.cpp").read_text().splitlines()
    comment = itertools.takewhile(lambda line: line.startswith("//"), lines)
    return html.escape(" ".join(line.lstrip("/ ") for line in comment))


def main():
    build, output = (Path(folder).resolve() for folder in sys.argv[1:3])
    names = sys.argv[3:] or sorted(source.stem for source in (ROOT / "examples").glob("*.cpp"))
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: run_example(build, output, name), names))
    figures = "\n".join(FIGURE.format(name=name, caption=caption_of(name)) for name in names)
    (output / "index.html").write_text(PAGE.format(figures=figures))
    print(f"{len(names)} examples: {output / 'index.html'}")


main()
