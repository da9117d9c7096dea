#!/usr/bin/python3
"""Checks that the layout models of charts are strict JSON with the members that a page script reads."""
import base64
import io
import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

XY_MEMBERS = {"axes", "layers", "plotarea"}
AXIS_MEMBERS = {"x", "y", "l", "dir", "th", "minV", "maxV", "minC", "maxC"}


def refuse_constant(name):
    raise ValueError(f"holds {name}")


def z_map_faults(model):
    """The contour layer's grid, decoded as a page script would, must be the plane that it was made from."""
    try:
        from PIL import Image
    except ImportError:
        return
    layers = [layer for layer in model["layers"] if "zMap" in layer]
    if len(layers) != 1:
        yield "has no z map"
        return
    z_map = layers[0]["zMap"]
    width, height = z_map["w"], z_map["h"]
    image = Image.open(io.BytesIO(base64.b64decode(z_map["map"]))).convert("RGB")
    if image.size != (width, height):
        yield f"has a z map of {image.size}, not {(width, height)}"
        return
    worst = 0
    for row in range(height):
        first = second = 0
        for column in range(width):
            r, g, b = image.getpixel((column, row))
            # Two running sums undo the two passes of differences.
            first = (first + (r << 16 | g << 8 | b)) % (1 << 24)
            second = (second + first) % (1 << 24)
            value = second
            x = column / (width - 1) * 10
            y = 10 - row / (height - 1) * 10
            worst = max(worst, abs(z_map["c"] + value * z_map["m"] - (0.6 * x + 0.2 * y + 1)))
    if worst > 0.01:
        yield f"has a z map that is off by {worst}"


def faults_of(path):
    try:
        model = json.loads(path.read_text(encoding="utf-8"), parse_constant=refuse_constant)
    except (ValueError, UnicodeDecodeError) as error:
        yield f"is not JSON: {error}"
        return
    if not isinstance(model, dict):
        yield "is not an object"
        return
    if path.stem == "multi":
        if [chart["x"] for chart in model.get("charts", [])][:2] != [0, 400]:
            yield "does not place its charts"
        return
    if missing := XY_MEMBERS - model.keys():
        yield f"lacks {missing}"
        return
    if path.stem == "contour":
        yield from z_map_faults(model)
    for axis in model["axes"]:
        if missing := AXIS_MEMBERS - axis.keys():
            yield f"has an axis without {missing}"
        for name in ("minV", "maxV"):
            if not isinstance(axis.get(name), (int, float)) or not math.isfinite(axis[name]):
                yield f"has an axis whose {name} is {axis.get(name)!r}"


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([Path(sys.argv[1]) / "bin/chart_models", folder], check=True)
        models = sorted(Path(folder).glob("*.json"))
        faults = [f"{model.name} {fault}" for model in models for fault in faults_of(model)]
        if len(models) != 7:
            faults.append(f"only {len(models)} models were written")
    sys.exit("\n".join(faults) or 0)


main()
