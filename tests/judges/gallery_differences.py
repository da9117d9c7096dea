"""The examples whose SVG or PDF differs from their PNG by design, with the reason and the boxes (left, top, right,
bottom, in pixels of the picture) where it shows. The gallery judge leaves these boxes out of its comparison, and the
gallery page shows each reason beside the example's links."""
from typing import NamedTuple


class Difference(NamedTuple):
    formats: tuple  # "SVG", "PDF" or both
    reason: str
    boxes: list


def cards(*corners, width=142, height=130):
    return [(left - 4, top - 4, left + width + 4, top + height + 4) for left, top in corners]


BOTH = ("SVG", "PDF")

DIFFERENCES = {
    "drawing_shapes": Difference(
        BOTH, "single pixels and the flood fill change finished pixels, which the vector writers do not record",
        cards((20, 54), (476, 334))),
    "drawing_transforms": Difference(
        BOTH, "the warps (sphere, cylinder, triangle and wave) change finished pixels, which the vector writers do not "
        "record", cards((477, 197), (629, 197), (21, 340), (173, 340), (325, 340), (477, 340), width=140, height=110)),
    "text_markup": Difference(
        BOTH, "a font given a width of its own is drawn at its height, so its glyphs are not stretched",
        [(585, 140, 655, 175)]),
    "drawing_brushes": Difference(("PDF",), "gradients do not repeat, so the periodic one runs once, and brushed metal "
                                  "loses its texture", cards((326, 56), (479, 173), width=136, height=80)),
}


def ignored_boxes(name, format):
    """Where the picture that an outside program drew from the example's file of `format` may differ from its PNG."""
    difference = DIFFERENCES.get(name)
    return difference.boxes if difference and format in difference.formats else []
