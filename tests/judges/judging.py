"""What the vector judges share: the outside checks of SVG and PDF documents, and whether a picture that an outside
program drew from one looks like the PNG that we drew ourselves."""
import re
import subprocess

import numpy
from PIL import Image, ImageFilter

# Blurring forgives differences of anti-aliasing. Line ends and glyph positions may differ within these limits.
BLUR_RADIUS = 2
NOTICEABLE = 48
MOST_NOTICEABLE_PIXELS = 60


def blurred_on_white(path):
    image = Image.open(path).convert("RGBA")
    flat = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).convert("RGB")
    return numpy.asarray(flat.filter(ImageFilter.GaussianBlur(BLUR_RADIUS)), dtype=int)


def unlikeness(actual_path, expected_path, ignored=(), most=MOST_NOTICEABLE_PIXELS):
    """None, or what is wrong. `ignored` are boxes (left, top, right, bottom) where the formats differ by design."""
    actual, expected = blurred_on_white(actual_path), blurred_on_white(expected_path)
    if actual.shape != expected.shape:
        return f"has the size {actual.shape}, not {expected.shape}"
    noticed = abs(actual - expected).max(axis=2) > NOTICEABLE
    for left, top, right, bottom in ignored:
        noticed[top:bottom, left:right] = False
    if (count := noticed.sum()) > most:
        return f"differs from its PNG in {count} pixels"
    return None


def svg_faults(svg):
    """What xmllint and the references of the document show."""
    if subprocess.run(["xmllint", "--noout", "--nonet", svg]).returncode:
        yield "is not well-formed"
        return
    text = svg.read_text(encoding="utf-8")
    ids = re.findall(r" id='(\w+)'", text)
    if len(ids) != len(set(ids)):
        yield "defines an id twice"
    if missing := set(re.findall(r"(?:href='|url\()#(\w+)", text)) - set(ids):
        yield f"does not define {missing}"
    if re.search(r"[ ,'(ML-](nan|inf)\b", text):
        yield "holds a number that is not finite"


def pdf_faults(pdf):
    """What qpdf finds. It warns of what it repairs, and names no error where there is none."""
    check = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
    if check.returncode or "No syntax or stream encoding errors found" not in check.stdout:
        yield "fails qpdf --check: " + (check.stdout + check.stderr).strip().replace("\n", "; ")


def rendered_svg(svg):
    png = svg.with_suffix(".svg.png")
    subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
    return png


def rendered_pdf(pdf, page=1):
    """The page at 96 dpi, which makes a pixel of the drawing a pixel of the picture."""
    stem = pdf.with_suffix(f".pdf{page}")
    subprocess.run(["pdftoppm", "-r", "96", "-f", str(page), "-l", str(page), "-png", "-singlefile", pdf, stem],
                   check=True)
    return stem.with_suffix(stem.suffix + ".png")
