// The PDF page and its canvas.

#include "engine/vector/pdf/draw_pdf.h"

#include "engine/base/draw_types.h"
#include "engine/base/render_owner.h"
#include "engine/vector/pdf/draw_pdf_impl.h"
#include "engine/vector/pdf/pdf_path.h"

namespace qlx {
namespace {

constexpr std::string_view kTransparencyGroup = "/Group<</S/Transparency/CS/DeviceRGB/I true>>";
/// Projecting caps, mitres up to a right angle, and lines of one pixel.
constexpr std::string_view kInitialState = "2 J 1.42 M 1 w";

/// A page whose top-left corner is the origin, in points.
struct PageLayout {
    double width;
    double height;
    Affine fromDrawing;
};

// Missing sizes fall back from the page to the drawing's printed size and then to its pixels, and
// missing margins centre it. A drawing 200 wide with width 400, pagewidth 500 and dpi 144 has
// scale 0.5: the page is 250 points wide, the map stretches by 1 and the left margin is 25.
PageLayout layOutPage(const RenderOwner& options, int drawingWidth, int drawingHeight) {
    const double width = options.getPositiveOption("width", drawingWidth);
    const double height = options.getPositiveOption("height", drawingHeight);
    const double pageWidth = options.getPositiveOption("pagewidth", width);
    const double pageHeight = options.getPositiveOption("pageheight", height);
    const double left = options.getOptionNumber("leftx", (pageWidth - width) / 2);
    const double top = options.getOptionNumber("topy", (pageHeight - height) / 2);
    const double scale = kPointsPerInch / options.getPositiveOption("dpi", kScreenDpi);
    // The form already has y negated, so the vertical scale stays positive and the top margin
    // moves the form down by a negative amount.
    return {scale * pageWidth,
            scale * pageHeight,
            {width / drawingWidth * scale, 0, scale * left, 0, height / drawingHeight * scale, -scale * top}};
}

}  // namespace

// The map stays in force after the object is drawn, so a caller that writes more content has to
// put q and Q around this.
void placeXObject(PdfBuffer& content, int index, const Affine& map) {
    content.placement(map).word("cm").resource(PdfDocument::kXObjectPrefix, index).word("Do");
}

// Each cm acts inside the ones before it, so the move is written first although the object is
// stretched first. The caller has to restore the state here too.
void placeStretched(PdfBuffer& content, int index, VectorPoint origin, double scaleX, double scaleY) {
    content.word("1 0 0 1").point(origin).word("cm").number(scaleX).word("0 0").number(scaleY).word("0 0 cm");
    content.resource(PdfDocument::kXObjectPrefix, index).word("Do");
}

// The cast is unchecked: a parent must be a DrawPDFImpl or null.
std::unique_ptr<DrawPDF> createDrawPDF(RenderOwner* options, DrawPDF* parent) {
    return std::make_unique<DrawPDFImpl>(options, static_cast<DrawPDFImpl*>(parent));
}

// A child shares its parent's document, so a form it registers can be placed in the parent by its
// index alone.
DrawPDFImpl::DrawPDFImpl(RenderOwner* options, DrawPDFImpl* parent)
    : DrawPDF(options, parent),
      document_(parent ? parent->document_ : std::make_shared<PdfDocument>()),
      preciseText_(!options || options->getOptionNumber("precisetext", 1) > 0) {}

std::unique_ptr<VectorWriter> DrawPDFImpl::createChild(RenderOwner& options) {
    return createDrawPDF(&options, this);
}

bool DrawPDFImpl::writeDocument(ostream& out, std::span<const int> pages) {
    flushPolyline();  // what its paint adds has to outlast this edition
    // Opened before finishPage, so that the page and form added for a lone drawing fall within the
    // edition.
    PdfDocument::Edition edition(*document_);
    if (!pages.empty()) return edition.write(out, pages);
    const std::optional<int> page = finishPage();
    return page && edition.write(out, {&*page, 1});
}

// Each call adds a new form and page from the drawing as it stands; the drawing itself is kept and
// may go on.
std::optional<int> DrawPDFImpl::finishPage() {
    if (!options()) return std::nullopt;
    const PageLayout layout = layOutPage(*options(), getWidth(), getHeight());
    PdfBuffer contents;
    placeXObject(contents, writeFormXObject(), layout.fromDrawing);

    PdfBuffer page;
    page.word("/Type/Page /MediaBox[").point({0, layout.height}).point({layout.width, 0}).word("]");
    page.word("/Parent").reference(PdfDocument::kPageTreeObject);
    page.word("/Resources").reference(PdfDocument::kResourcesObject);
    page.word("/Contents").reference(document_->addObject("", contents)).word(kTransparencyGroup);
    return document_->addObject(page);
}

// Leaves the collected content in place, so it can be called in the middle of a drawing. The
// initial state is written into each form because a form otherwise starts with the state of the
// place where it is drawn.
int DrawPDFImpl::writeFormXObject() {
    flushPolyline();
    PdfBuffer stream;
    stream.word(kInitialState);
    // The newest prefix goes first and so lies beneath the older ones. A background set after a
    // rounded clip therefore comes before the q of that clip and is not cut by it.
    for (auto prefix = prefixes_.rbegin(); prefix != prefixes_.rend(); ++prefix) stream.raw(*prefix);
    // The clip is closed in this copy only; content_ stays inside it for whatever is drawn next.
    stream.raw(content_).raw(clipOpen_ ? "Q " : "");

    PdfBuffer form;
    form.word("/Subtype/Form /Resources").reference(PdfDocument::kResourcesObject).word(kTransparencyGroup);
    canvas().writeBoundingBox(form);
    return document_->registerXObject(document_->addObject(form, stream));
}

// Content must be added through here while a polyline is pending, or it would end up beneath a
// line drawn earlier.
PdfBuffer& DrawPDFImpl::content() {
    flushPolyline();
    return content_;
}

// The pending polyline is written before the Q, since it was drawn under the clip that ends here.
void DrawPDFImpl::closeClip() {
    flushPolyline();
    if (clipOpen_) content_.word("Q");
    clipOpen_ = false;
}

void DrawPDFImpl::clearContent() {
    // The polyline is dropped, not written. For transformContent nothing is lost, because
    // writeFormXObject has already flushed it into the form.
    discardPolyline();
    prefixes_.clear();
    content_.clear();
    clipOpen_ = false;
}

void DrawPDFImpl::transformContent(const Affine& map) {
    // The form has to be made before the content is cleared. The q and Q around its placement keep
    // the map away from later drawing.
    const int form = writeFormXObject();
    clearContent();
    placeXObject(content_.word("q"), form, map);
    content_.word("Q");
}

void DrawPDFImpl::setSize(int width, int height, Color background) {
    closeClip();
    setCanvasSize(width, height);
    if (background == kTransparent) return;
    // The box is taken after the canvas has its new size, so the background covers all of it. As a
    // prefix it goes beneath what is already drawn.
    writeRoundedRectPath(beginFigure(), canvasBox(), {});
    paintFigure(prefixes_.emplace_back(), kTransparent, background);
}

void DrawPDFImpl::setBgColor(Color color) {
    clearContent();
    setSize(getWidth(), getHeight(), color);
}

void DrawPDFImpl::resize(int width, int height) {
    // The old size is the divisor below, so an empty canvas is left as it is.
    if (getWidth() <= 0 || getHeight() <= 0) return;
    // Going from 200 by 100 to 300 by 50 scales by 1.5 and 0.5. The canvas changes only
    // afterwards, because both the ratio and the form's bounding box need the old size.
    transformContent({.a = double(width) / getWidth(), .e = double(height) / getHeight()});
    setCanvasSize(width, height);
}

void DrawPDFImpl::affineTransform(double a, double b, double c, double d, double e, double f, Color background,
                                  int /*filter*/, double /*blur*/) {
    // The map is given between pixel numbers, so it is first moved to pixel centres and then
    // turned to PDF's upward y. The background added next is not transformed.
    transformContent(withYUpward(Affine{a, b, c, d, e, f}.betweenPixelCentres()));
    setSize(getWidth(), getHeight(), background);
}

// Replaces the earlier clip instead of narrowing it. The right and bottom pixels are included, so
// 0 to 9 becomes a box from 0 to 10; a clip over the whole canvas is not written.
void DrawPDFImpl::setClipRect(int left, int top, int right, int bottom) {
    closeClip();
    if (coversCanvas(left, top, right, bottom)) return;
    // This q stays open, and clipOpen_ records that a Q is owed.
    writeClipBox(content_.word("q"), {double(left), double(top), right + 1.0, bottom + 1.0});
    clipOpen_ = true;
}

// Clips only what has been drawn so far: the q and the path go before the content and the Q after
// it. An open rectangular clip must be closed first, or this Q would end that one instead.
void DrawPDFImpl::setBgRoundedClip(int topLeft, int topRight, int bottomRight, int bottomLeft, Color /*exterior*/) {
    closeClip();
    PdfBuffer& clip = prefixes_.emplace_back();
    writeRoundedRectPath(clip.word("q"), canvasBox(), {topLeft, topRight, bottomRight, bottomLeft});
    // The path asks for butt caps, which the clipped drawing must not inherit.
    clip.word("W n").word(kInitialState);
    content_.word("Q");
}

void DrawPDFImpl::setBgDropShadow(Color /*shadow*/, int offsetX, int offsetY, int blurRadius, Color /*background*/) {
    closeClip();
    const Margins margins = shadowMargins(offsetX, offsetY, blurRadius);
    growCanvas(margins);
    // The canvas has grown on all sides that need it, but only left and top margins move the
    // drawing: right by the one and, as y points up, down by a negative f.
    if (margins.left != 0 || margins.top != 0) transformContent({.c = double(margins.left), .f = -double(margins.top)});
}

}  // namespace qlx
