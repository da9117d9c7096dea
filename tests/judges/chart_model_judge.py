#!/usr/bin/python3
"""Checks that the layout models of charts are strict JSON with the members that a page script reads."""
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
        if len(models) != 6:
            faults.append(f"only {len(models)} models were written")
    sys.exit("\n".join(faults) or 0)


main()
