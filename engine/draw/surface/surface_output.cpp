/*
 * Writes the surface as a bitmap, vector or listing format, into memory or into a file. The format
 * methods build a Writer and hand it to writeToMemory or writeFile, which run it under the
 * surface's lock. Bitmap writers draw on the renderer, while SVG and PDF go through
 * writeVectorList, which can swap the list for a rendered picture. Output options apply to one
 * vector or listing output: they are reset once it is written.
 */
#include <string>

#include "engine/base/ascii.h"
#include "engine/base/compression.h"
#include "engine/base/surface_lock.h"
#include "engine/base/thread_outputs.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/draw/surface/file_output.h"
#include "engine/raster/draw_bmp.h"
#include "engine/raster/output_settings.h"

namespace qlx {
namespace {

constexpr const char* kCompressOption = "compress";
constexpr const char* kBitmapOption = "bitmap";
// The usual middle course of gzip between speed and size.
constexpr int kGzipLevel = 6;

// Either pointer may be null if the caller does not want that value. The data is not copied: the
// caller gets a pointer into the output that the surface keeps. An empty block counts as failure.
bool handOut(MemBlock block, const char** data, int* length) {
    if (data) *data = block.data;
    if (length) *length = block.len;
    return !block.empty();
}

bool writeCompressedSVG(MetaDraw& list, ostream& out) {
    ostrstream svg;
    if (!list.outSVG(svg)) return false;
    const std::optional<std::string> packed = gzipCompress(svg.view(), kGzipLevel);
    // If compression fails, the plain SVG text is written instead and the call still succeeds.
    out << (packed ? std::string_view(*packed) : svg.view());
    return true;
}

}  // namespace

bool DrawAreaImpl::out(const char* fileName) {
    // Compares without regard to case, so "chart.SVGZ" is compressed SVG. A null name is treated
    // as an empty one, matches no extension and ends at outPNG.
    const auto is = [fileName](std::string_view extension) {
        return endsWithIgnoringCase(orEmpty(fileName), extension);
    };
    if (is(".gif")) return outGIF(fileName);
    if (is(".jpg") || is(".jpeg")) return outJPG(fileName, kDefaultJpegQuality);
    if (is(".wbmp") || is(".wmp")) return outWMP(fileName);
    if (is(".bmp")) return outBMP(fileName);
    if (is(".svg")) return outSVG(fileName, nullptr);
    if (is(".svgz")) return outSVG(fileName, kCompressOption);
    if (is(".agf")) return outAGF(fileName);
    if (is(".pdf")) return outPDF(fileName);
    // Also reached for unknown extensions: the file keeps its name but holds PNG data.
    return outPNG(fileName);
}

MemBlock DrawAreaImpl::writeToMemory(const Writer& write) {
    const SurfaceLock lock(*this);
    // Taken out meanwhile: a drawing that shows itself as an image is asked for an output in the middle of this one.
    ostrstream buffer = outputs_->take();
    const bool written = write(buffer);
    // The buffer goes back to outputs_ even if writing failed, together with the flag that says
    // so. The returned block refers to what outputs_ keeps.
    return outputs_->keep(std::move(buffer), written);
}

bool DrawAreaImpl::writeFile(const char* fileName, const Writer& write) {
    const SurfaceLock lock(*this);
    return writeToFile(fileName, write);
}

// ---- Bitmap formats

DrawAreaImpl::Writer DrawAreaImpl::bitmapWriter(bool (DrawBMP::*write)(ostream&)) {
    // The renderer is fetched when the writer runs, not when it is built, so this happens under
    // the lock taken by writeToMemory or writeFile. The writer captures this and must not outlive
    // the surface.
    return [this, write](ostream& out) { return (getRenderer().*write)(out); };
}

DrawAreaImpl::Writer DrawAreaImpl::jpegWriter(int quality) {
    // JPEG needs a writer of its own because the quality argument does not fit the member pointer
    // that bitmapWriter takes.
    return [this, quality](ostream& out) { return getRenderer().outJPG(out, quality); };
}

MemBlock DrawAreaImpl::outGIF() {
    return writeToMemory(bitmapWriter(&DrawBMP::outGIF));
}

bool DrawAreaImpl::outGIF(const char** data, int* length) {
    // Goes through the MemBlock overload and unpacks its result; the other pointer-and-length
    // overloads do the same.
    return handOut(outGIF(), data, length);
}

bool DrawAreaImpl::outGIF(const char* fileName) {
    return writeFile(fileName, bitmapWriter(&DrawBMP::outGIF));
}

MemBlock DrawAreaImpl::outPNG() {
    return writeToMemory(bitmapWriter(&DrawBMP::outPNG));
}

bool DrawAreaImpl::outPNG(const char** data, int* length) {
    return handOut(outPNG(), data, length);
}

bool DrawAreaImpl::outPNG(const char* fileName) {
    return writeFile(fileName, bitmapWriter(&DrawBMP::outPNG));
}

MemBlock DrawAreaImpl::outJPG(int quality) {
    return writeToMemory(jpegWriter(quality));
}

bool DrawAreaImpl::outJPG(const char** data, int* length, int quality) {
    return handOut(outJPG(quality), data, length);
}

bool DrawAreaImpl::outJPG(const char* fileName, int quality) {
    return writeFile(fileName, jpegWriter(quality));
}

MemBlock DrawAreaImpl::outWMP() {
    return writeToMemory(bitmapWriter(&DrawBMP::outWMP));
}

bool DrawAreaImpl::outWMP(const char** data, int* length) {
    return handOut(outWMP(), data, length);
}

bool DrawAreaImpl::outWMP(const char* fileName) {
    return writeFile(fileName, bitmapWriter(&DrawBMP::outWMP));
}

MemBlock DrawAreaImpl::outBMP() {
    return writeToMemory(bitmapWriter(&DrawBMP::outBMP));
}

bool DrawAreaImpl::outBMP(const char** data, int* length) {
    return handOut(outBMP(), data, length);
}

bool DrawAreaImpl::outBMP(const char* fileName) {
    return writeFile(fileName, bitmapWriter(&DrawBMP::outBMP));
}

MemBlock DrawAreaImpl::outQTIMG() {
    return writeToMemory(bitmapWriter(&DrawBMP::outQTIMG));
}

// ---- Vector formats and the listing

bool DrawAreaImpl::writeVectorList(const std::function<bool(MetaDraw&)>& write) {
    bool written = false;
    if (list_.getOption(kBitmapOption)) {
        const DrawBMP& renderer = getRenderer();
        MetaDraw picture(*this);
        picture.setSize(renderer.getWidth(), renderer.getHeight(), kTransparent);
        picture.mergeBitmap(renderer.getPixels(), renderer.getWidth(), 0, 0);
        // Lets the temporary list answer for the options of the real one; writeSVG asks the list
        // it receives whether to compress. This has to be set before the writer runs.
        picture.setOptionParent(&list_);
        written = write(picture);
    } else {
        written = write(list_);
    }
    // Comes after the write, which still reads the options, and runs whether or not it succeeded,
    // so they do not carry over to the next output.
    setOutputOptions(nullptr);
    return written;
}

bool DrawAreaImpl::writeSVG(ostream& out, const char* options) {
    // Empty options leave those from an earlier setOutputOptions in force. They have to be set
    // before writeVectorList, which looks for the bitmap option first.
    if (!isEmptyText(options)) setOutputOptions(options);
    return writeVectorList([&out](MetaDraw& list) {
        return list.getOption(kCompressOption) ? writeCompressedSVG(list, out) : list.outSVG(out);
    });
}

bool DrawAreaImpl::writePDF(ostream& out) {
    return writeVectorList([&out](MetaDraw& list) { return list.outPDF(out); });
}

bool DrawAreaImpl::writeAGF(ostream& out) {
    // Lists the recorded drawing directly, without writeVectorList, so the bitmap option is not
    // consulted here.
    list_.writeListing(out);
    setOutputOptions(nullptr);
    return true;
}

MemBlock DrawAreaImpl::outSVG(const char* options) {
    return writeToMemory([&](ostream& out) { return writeSVG(out, options); });
}

bool DrawAreaImpl::outSVG(const char* fileName, const char* options) {
    return writeFile(fileName, [&](ostream& out) { return writeSVG(out, options); });
}

MemBlock DrawAreaImpl::outPDF() {
    return writeToMemory([this](ostream& out) { return writePDF(out); });
}

bool DrawAreaImpl::outPDF(const char* fileName) {
    return writeFile(fileName, [this](ostream& out) { return writePDF(out); });
}

MemBlock DrawAreaImpl::outAGF() {
    return writeToMemory([this](ostream& out) { return writeAGF(out); });
}

bool DrawAreaImpl::outAGF(const char* fileName) {
    return writeFile(fileName, [this](ostream& out) { return writeAGF(out); });
}

// ---- Settings

void DrawAreaImpl::setOutputOptions(const char* options) {
    list_.setOutputOptions(options);
}

void DrawAreaImpl::setTransparentColor(Color color) {
    // The two codes are settings rather than colours, so they are stored unchanged; passing them
    // through getARGBColor would treat them as colours.
    const bool isCode = color == OutputSettings::kAlphaChannel || color == OutputSettings::kAlphaIfNeeded;
    settings_.transparentColor = isCode ? color : getARGBColor(color);
}

void DrawAreaImpl::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    settings_.antiAlias = shapeAntiAlias;
    settings_.textAntiAlias = textAntiAlias;
}

}  // namespace qlx
