// The renderer's state, its bitmap as a whole, and its output.

#include "engine/base/render_owner.h"
#include "engine/raster/affine_transform.h"
#include "engine/raster/background.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/draw_bmp_impl.h"
#include "engine/raster/quantize.h"
#include "engine/raster/resample.h"

namespace qlx {

// The parent is only linked here; its brushes are not searched until `enableSubDraw` is called.
std::unique_ptr<DrawBMP> createDrawBMP(RenderOwner* owner, DrawBMP* parent) {
    auto renderer = std::make_unique<raster::DrawBMPImpl>(owner);
    renderer->setParent(parent);
    return renderer;
}

}  // namespace qlx

namespace qlx::raster {
namespace {

/// Whether a colour under the picture calls for an alpha channel. A dynamic one is taken to be opaque.
bool showsThrough(Color color) {
    // Words above `kTransparent` are not plain colours, and the comparison keeps them from
    // counting as see-through.
    return !isOpaque(color) && color <= kTransparent;
}

}  // namespace

// Precise text is on without an owner and when the option is not set; a value of 0 or less turns
// it off.
DrawBMPImpl::DrawBMPImpl(RenderOwner* owner)
    : owner_(owner), glyphPainter_(!owner || owner->getOptionNumber("precisetext", 1) > 0) {}

void DrawBMPImpl::setParent(DrawBMP* parent) {
    // The cast is unchecked, so a parent must be a `DrawBMPImpl` like this one. Only its brushes
    // are linked, not its canvas or settings.
    brushes_.setParent(parent ? &static_cast<DrawBMPImpl*>(parent)->brushes_ : nullptr);
}

void DrawBMPImpl::setAntiAlias(bool shapes, int textMode) {
    // This setting lives in the canvas, and so gets copied into a snapshot; `restoreSnapshot` has
    // to allow for that.
    canvas_.setAntiAlias(shapes);
    textMode_ = textMode;
}

// The bitmap.

void DrawBMPImpl::setSize(int width, int height, Color bgColor) {
    // A reference into the canvas, so `old` must not be read once `setBitmap` has replaced the
    // bitmap.
    const Bitmap& old = canvas_.bitmap();
    const Ink background = ink(bgColor);
    if (old.width() == 1 && old.height() == 1) {
        // A plain ground is the new bitmap's fill, so that its pixels are written once.
        canvas_.setBitmap(Bitmap(width, height, background.isPlain() ? background.color() : kTransparent));
        // After a plain fill this only records whether the ground is opaque. A dynamic colour is
        // painted here, over the transparent pixels and through the clip that the new bitmap has
        // reset.
        setBackground(bgColor, background.isPlain());
        return;
    }
    Bitmap sized(width, height);
    for (int y = 0; y < sized.height(); ++y) {
        // Going from 100 x 50 to 120 x 60 keeps 100 pixels in each of the first 50 rows and paints
        // the other 20. The last 10 rows keep nothing and are painted whole.
        const int kept = y < old.height() ? std::min(sized.width(), old.width()) : 0;
        if (kept > 0) std::copy_n(old.row(y), kept, sized.row(y));
        // The ink is asked at each pixel, because a dynamic colour may differ from one to the
        // next.
        for (int x = kept; x < sized.width(); ++x) sized.at(x, y) = background.at(x, y);
    }
    canvas_.setBitmap(std::move(sized));
}

void DrawBMPImpl::resize(int width, int height) {
    // Open super-pixels still read as transparent in the bitmap, so without this the resampling
    // would miss them.
    canvas_.commitSuperPixels();
    canvas_.setBitmap(resizePixels(canvas_.bitmap().view(), width, height));
}

IntArray DrawBMPImpl::getPixels() const {
    const std::span<const Color> pixels = canvas_.bitmap().all();
    return {reinterpret_cast<const int*>(pixels.data()), countOf(pixels)};
}

Color DrawBMPImpl::getPixel(int x, int y) const {
    return canvas_.bitmap().contains(x, y) ? canvas_.bitmap().at(x, y) : kDefaultColor;
}

void DrawBMPImpl::setClipRect(int left, int top, int right, int bottom) {
    canvas_.setClip({left, top, right, bottom});
}

void DrawBMPImpl::setBgColor(Color color) {
    setBackground(color, false);
}

void DrawBMPImpl::setBackground(Color color, bool filled) {
    const Ink background = ink(color);
    // Assigned, not added to: an opaque or dynamic ground clears what an earlier transparent one
    // had set.
    output_.bgNotOpaque = background.isPlain() && !isOpaque(color);
    if (!filled) canvas_.fillClip(background);
}

void DrawBMPImpl::roundCorners(int topLeft, int topRight, int bottomRight, int bottomLeft, Color color) {
    // Only ever set here, never cleared. The corners are a small part of the picture, so opaque
    // ones say nothing about the ground elsewhere.
    if (showsThrough(color)) output_.bgNotOpaque = true;
    // The qualifier is needed, since the plain name would find this method instead of the free
    // function. The same goes for the other calls written with `raster::`.
    raster::roundCorners(canvas_, {topLeft, topRight, bottomRight, bottomLeft}, ink(color));
}

void DrawBMPImpl::applyDropShadow(Color shadowColor, int dx, int dy, int radius, Color backColor) {
    raster::applyDropShadow(canvas_, {ink(shadowColor), dx, dy, radius}, ink(backColor));
    // The back colour lies under the whole picture, so it alone decides, and an opaque one clears
    // the flag.
    output_.bgNotOpaque = showsThrough(backColor);
}

void DrawBMPImpl::loadImage(MemBlock bytes, int format, int width, int height) {
    if (std::optional<Bitmap> image = readImage(bytes, format)) canvas_.setBitmap(std::move(*image));
    // This also runs when nothing was decoded, so the old content is then resampled to the size
    // asked for. An image that already has that size is left as it is.
    if (getWidth() != width || getHeight() != height) resize(width, height);
}

void DrawBMPImpl::saveSnapshot() {
    // There is one snapshot at a time; saving again replaces the earlier one.
    snapshot_ = Snapshot{canvas_, output_.bgNotOpaque};
    // A colour that the layer defines anew must be what it was before, as in a replay without the layer.
    brushes_.saveState();
}

bool DrawBMPImpl::restoreSnapshot() {
    if (!snapshot_) return false;
    brushes_.restoreState();
    // Anti-aliasing is a setting, not content. Carried over before the canvas is replaced, it
    // stays as it was last set, like the text mode and the other output settings.
    snapshot_->canvas.setAntiAlias(canvas_.antiAlias());
    canvas_ = std::move(snapshot_->canvas);
    output_.bgNotOpaque = snapshot_->bgNotOpaque;
    // Must come after the flag has been read. It makes a second call return false until the next
    // save.
    snapshot_.reset();
    return true;
}

// Transforms.

void DrawBMPImpl::affineTransform(double a, double b, double c, double d, double e, double f, Color backColor,
                                  int filter, double blur) {
    // The matrix says where a source point goes, while `warpAffine` in the method below is given
    // the opposite: where each target pixel comes from.
    raster::affineTransform(canvas_, {a, b, c, d, e, f}, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::rAffineTransform(double a, double b, double c, double d, double e, double f, Color backColor,
                                   int filter, double blur) {
    warpAffine(canvas_, {a, b, c, d, e, f}, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::shearTransform(double xShear, double yShear, Color backColor, int filter, double blur) {
    // This is the inverse of shearing along x first and then along y, and its determinant is 1, so
    // areas are kept. With an xShear of 0.5 and no yShear, the pixel (10, 4) gets the colour from
    // (8, 4).
    rAffineTransform(1 + xShear * yShear, -xShear, 0, -yShear, 1, 0, backColor, filter, blur);
}

void DrawBMPImpl::sphereTransform(int xDiameter, int yDiameter, Color backColor, int filter, double blur) {
    warpSphere(canvas_, xDiameter, yDiameter, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::hCylinderTransform(int yDiameter, Color backColor, int filter, double blur) {
    warpLyingCylinder(canvas_, yDiameter, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::vCylinderTransform(int xDiameter, Color backColor, int filter, double blur) {
    warpStandingCylinder(canvas_, xDiameter, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::vTriangleTransform(int apexHeight, Color backColor, int filter, double blur) {
    warpVerticalTriangle(canvas_, apexHeight == -1 ? getHeight() : apexHeight, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::hTriangleTransform(int apexWidth, Color backColor, int filter, double blur) {
    warpHorizontalTriangle(canvas_, apexWidth == -1 ? getWidth() : apexWidth, warpStyle(backColor, filter, blur));
}

void DrawBMPImpl::waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                                Color backColor, int filter, double blur) {
    warpWave(canvas_, {period, amplitude, direction, startAngle, longitudinal}, warpStyle(backColor, filter, blur));
}

int DrawBMPImpl::reduceColors(int colorCount, bool grey) {
    // The colours are counted and replaced in the bitmap itself, so open super-pixels have to be
    // in it first.
    canvas_.commitSuperPixels();
    return raster::reduceColors(canvas_.bitmap(), colorCount, grey, output_.ditherMethod);
}

// Output. It leaves open super-pixels open, so that drawing on gives the same picture with or without it.

bool DrawBMPImpl::outGIF(ostream& out) {
    // Declared here so that whatever `finished` puts into it lives until the writer is done. The
    // other output methods do the same.
    std::optional<Bitmap> scratch;
    return writeGIF(out, canvas_.finished(scratch), output_);
}

bool DrawBMPImpl::outPNG(ostream& out) {
    std::optional<Bitmap> scratch;
    return writePNG(out, canvas_.finished(scratch), output_);
}

bool DrawBMPImpl::outJPG(ostream& out, int quality) {
    std::optional<Bitmap> scratch;
    return writeJPG(out, canvas_.finished(scratch), output_, quality);
}

bool DrawBMPImpl::outBMP(ostream& out) {
    return writeBitmapFile(out, output_);
}

bool DrawBMPImpl::outWMP(ostream& out) {
    std::optional<Bitmap> scratch;
    return writeWBMP(out, canvas_.finished(scratch), output_);
}

bool DrawBMPImpl::outQTIMG(ostream& out) {
    // A copy, so that the change of palette mode does not reach later output.
    OutputSettings settings = output_;
    // Looking for a palette takes time, so it is left out unless it is forced.
    if (settings.paletteMode != OutputSettings::kForcePalette) settings.paletteMode = OutputSettings::kNoPalette;
    if (!settings.needsAlpha()) return writeBitmapFile(out, settings);
    std::optional<Bitmap> scratch;
    // Level 0 stores the pixels without compressing them.
    return writePNG(out, canvas_.finished(scratch), settings, 0);
}

bool DrawBMPImpl::writeBitmapFile(ostream& out, const OutputSettings& settings) const {
    std::optional<double> alphaOption;
    // The value stays empty when there is no owner or the option is not set, so the writer can
    // tell that from an explicit 1.
    if (owner_ && owner_->getOption("alpha")) alphaOption = owner_->getOptionNumber("alpha", 1);
    std::optional<Bitmap> scratch;
    return writeBMP(out, canvas_.finished(scratch), settings, alphaOption);
}

}  // namespace qlx::raster
