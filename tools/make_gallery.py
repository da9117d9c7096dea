#!/usr/bin/python3
"""Runs every example and writes an index of the pictures: make_gallery.py BUILD_FOLDER OUTPUT_FOLDER [NAME...]"""
import html
import itertools
import os
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The gallery judge's own list of what differs by design, so that the page gives its reasons.
sys.path.insert(0, str(ROOT / "tests/judges"))
from gallery_differences import DIFFERENCES

# The page's sections, in order, by kind of chart; an example that none names stands in the last.
SECTIONS = [
    ("Lines, bars and areas", ["line_layers", "bar_layers", "area_layers", "array_moving_band"]),
    ("Scatter, trends, boxes and heat maps", ["layers_trends", "layers_box_whiskers", "layers_heat_map",
                                              "layers_vectors"]),
    ("Axes and legends", ["axis_dates", "axis_logarithmic", "axis_marks_and_zones", "axis_label_table", "legends"]),
    ("Finance", ["finance_daily", "finance_intraday", "layers_candles"]),
    ("Zooming and several charts", ["zoom_with_overview", "multi_chart"]),
    ("Contours and surfaces", ["contour_layers", "contour_scattered", "surface_contours", "surface_fourth_value",
                               "surface_scattered", "surface_shading"]),
    ("3D scatter", ["scatter_3d_drop_lines", "scatter_3d_groups"]),
    ("Pies and polar charts", ["pie_charts", "polar_charts", "polar_vectors"]),
    ("Pyramids, funnels and treemaps", ["pyramid_stages", "funnel_and_cone", "treemaps"]),
    ("Meters", ["meters_angular", "meters_linear"]),
    ("Text and drawing", ["text_markup", "text_directions", "text_table", "drawing_shapes", "drawing_brushes",
                          "drawing_transforms"]),
]
OTHERS = "More examples"

PAGE = """<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quelplot gallery</title>
<style>
  body {{ font: 15px/1.4 sans-serif; margin: 2em auto; padding: 0 1em; max-width: 1700px; color: #223;
         background: #f3f4f7; }}
  nav a {{ margin-right: 1em; white-space: nowrap; }}
  h2 {{ margin-top: 2em; border-bottom: 1px solid #ccd; }}
  figure {{ display: inline-block; vertical-align: top; margin: 1em 2em 1em 0; max-width: 100%; }}
  img {{ display: block; max-width: 100%; height: auto; box-shadow: 0 1px 6px #0003; background: white; }}
  figcaption {{ margin-top: 0.5em; }}
  .why {{ color: #666; font-style: italic; }}
</style>
<h1>Quelplot gallery</h1>
<p>Each example is a program of <code>examples/</code>, drawn as PNG, SVG and PDF. Under each picture: what it shows,
and the same drawing in the other two formats.</p>
<nav>{contents}</nav>
{sections}
</html>
"""
SECTION = """<section id="{anchor}">
<h2>{heading}</h2>
{figures}
</section>"""
FIGURE = """<figure style="width: {width}px"><img src="{name}.png" width="{width}" height="{height}" alt="{caption}">
<figcaption><b>{name}</b>: {caption} (<a href="{name}.svg">SVG</a>, <a href="{name}.pdf">PDF</a>){why}</figcaption>
</figure>"""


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


def size_of(png):
    """The width and height that the PNG's header gives."""
    header = png.read_bytes()[:24]
    return struct.unpack(">II", header[16:24])


def reason_of(name):
    """Why the SVG or the PDF differs from the PNG, for the few examples that do so by design."""
    if difference := DIFFERENCES.get(name):
        formats = " and ".join(difference.formats)
        return f' <span class="why">{formats}: {html.escape(difference.reason)}.</span>'
    return ""


def figure(output, name):
    width, height = size_of(output / f"{name}.png")
    return FIGURE.format(name=name, caption=caption_of(name), width=width, height=height, why=reason_of(name))


def sections_of(names):
    """The sections that hold at least one of the names, each with its names in its own order."""
    placed = {name for _, members in SECTIONS for name in members}
    for heading, members in SECTIONS + [(OTHERS, sorted(set(names) - placed))]:
        if shown := [name for name in members if name in names]:
            yield heading, shown


def page(output, names):
    sections = list(sections_of(names))
    anchor = {heading: f"s{number}" for number, (heading, _) in enumerate(sections, 1)}
    contents = "\n".join(f'<a href="#{anchor[heading]}">{html.escape(heading)}</a>' for heading, _ in sections)
    return PAGE.format(contents=contents, sections="\n".join(
        SECTION.format(anchor=anchor[heading], heading=html.escape(heading),
                       figures="\n".join(figure(output, name) for name in shown)) for heading, shown in sections))


def main():
    build, output = (Path(folder).resolve() for folder in sys.argv[1:3])
    names = sys.argv[3:] or sorted(source.stem for source in (ROOT / "examples").glob("*.cpp"))
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: run_example(build, output, name), names))
    (output / "index.html").write_text(page(output, names))
    print(f"{len(names)} examples: {output / 'index.html'}")


main()
