/*
 * Collects the indirect objects of a PDF in memory, where an object's number is its place in the
 * vector, and writes them out as one file. Pages refer to shared resources by list index, so while
 * drawing goes on those lists only grow, and equal transparency states, sampled functions and
 * fonts are found again through maps. An Edition notes the sizes of the object and form lists,
 * adds what only a finished file needs, writes, and cuts both lists back on destruction. Within a
 * write, the fonts' objects must be added before the records are put out, since the
 * cross-reference table covers what the vector then holds.
 */
#include "engine/vector/pdf/pdf_document.h"

#include <algorithm>
#include <ctime>

#include "engine/base/compression.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_font.h"
#include "platform/platform.h"

namespace qlx {
namespace {

constexpr size_t kLeastCompressedBytes = 31;
constexpr int kCompressionLevel = 6;

/// The bytes above 127 tell programs that the file is binary.
constexpr std::string_view kHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

// The inner minimum keeps the unsigned subtraction from wrapping: 7 in two digits gives "07",
// while a text that is already longer stays whole.
std::string zeroPadded(int value, size_t digits) {
    std::string text = NumberText::integer(value).str();
    return text.insert(0, digits - std::min(digits, text.size()), '0');
}

std::string informationDictionary() {
    const std::tm now = platform::localTime(std::time(nullptr)).value_or(std::tm{});
    std::string text = "/CreationDate(D:" + zeroPadded(now.tm_year + 1900, 4);
    // tm_mon counts from 0, so March, stored as 2, is written as "03".
    for (const int field : {now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec}) {
        text += zeroPadded(field, 2);
    }
    return text + ")/Creator(Quelplot)";
}

// Pages 5 and 7 give "/Type/Pages/Kids[ 5 0 R 7 0 R ]/Count 2 ".
std::string pageTree(std::span<const int> pages) {
    PdfBuffer tree;
    tree.word("/Type/Pages/Kids[");
    for (const int page : pages) tree.reference(page);
    return tree.word("]/Count").integer(countOf(pages)).text();
}

// The open action shows the first page at a zoom of 1, which is actual size.
std::string catalog(int firstPage) {
    PdfBuffer text;
    text.word("/Type/Catalog /Pages").reference(PdfDocument::kPageTreeObject);
    return text.word("/OpenAction[").reference(firstPage).word("/XYZ 0 0 1]").text();
}

// The names count up from 0 in list order, which is what makes the index from a `register`
// operation valid in a content stream: the fourth form is "/X3".
void writeResourceList(PdfBuffer& out, std::string_view key, std::string_view prefix, std::span<const int> objects) {
    out.word(key).word("<<");
    int index = 0;
    for (const int object : objects) out.resource(prefix, index++).reference(object);
    out.word(">>");
}

void writeObject(ostream& out, int number, const PdfObjectRecord& object) {
    out << number << " 0 obj\n<<" << object.dictionary;
    if (object.compressed) out << "/Filter/FlateDecode";
    if (object.stream.empty()) {
        out << ">>\n";
    } else {
        // /Length is the stored size, after compression, and leaves out the line break before
        // "endstream".
        out << "/Length " << object.stream.size() << ">>\nstream\n" << object.stream << "\nendstream\n";
    }
    out << "endobj\n";
}

int appendResource(std::vector<int>& list, int object) {
    list.push_back(object);
    return countOf(list) - 1;
}

}  // namespace

// Makes records 0, 1 and 2 at once, so that the first object added gets number 3 and the two
// reserved numbers can be referred to before they are filled.
PdfDocument::PdfDocument() : objects_(kPageTreeObject + 1) {}

// Defined here because destroying the font map needs the complete PDFFont, which the header only
// declares.
PdfDocument::~PdfDocument() = default;

int PdfDocument::addObject(std::string_view dictionary, std::string_view stream) {
    std::optional<std::string> packed;
    // If the compressor returns nothing, the stream is stored as it came and its record is not
    // marked as compressed.
    if (stream.size() >= kLeastCompressedBytes) packed = zlibCompress(stream, kCompressionLevel);
    // Copied, because the compressor's buffer is as large as the stream was.
    objects_.push_back({std::string(dictionary), std::string(packed ? *packed : stream), packed.has_value()});
    return countOf(objects_) - 1;
}

int PdfDocument::registerXObject(int object) {
    return appendResource(xObjects_, object);
}

int PdfDocument::registerExtGState(std::string_view dictionary) {
    return appendResource(graphicsStates_, addObject(dictionary));
}

int PdfDocument::registerPattern(std::string_view dictionary, std::string_view content) {
    return appendResource(patterns_, addObject(dictionary, content));
}

int PdfDocument::alphaGState(int transparency, const PaintPass& pass) {
    // Transparency takes the low eight bits and the roles one bit each: 51 for fill and stroke
    // gives 512 + 256 + 51 = 819, with an opacity of 0.8.
    const int key = pass.stroke << 9 | pass.fill << 8 | transparency;
    if (const auto known = alphaStates_.find(key); known != alphaStates_.end()) return known->second;
    const double opacity = 1 - transparency / 255.0;
    PdfBuffer state;
    if (pass.stroke) state.word("/CA").number(opacity);
    if (pass.fill) state.word("/ca").number(opacity);
    return alphaStates_[key] = registerExtGState(state);
}

int PdfDocument::sampledFunction(uint8_t first, uint8_t last) {
    const int key = first << 8 | last;
    if (const auto known = sampledFunctions_.find(key); known != sampledFunctions_.end()) return known->second;
    const std::string samples{char(first), char(last)};
    return sampledFunctions_[key] =
               addObject("/FunctionType 0 /Domain[0 1] /Range[0 1] /Size[ 2 ] /BitsPerSample 8 ", samples);
}

PDFFont& PdfDocument::getFont(const FontFace& face) {
    std::string key = fontKey(face);
    auto entry = fonts_.find(key);
    // The index is the number of fonts so far, so indices have no gaps and a font keeps its own
    // when others come.
    if (entry == fonts_.end()) entry = fonts_.emplace(std::move(key), createPDFFont(face, countOf(fonts_))).first;
    return *entry->second;
}

/// Adds the objects of the fonts, which only now know all the glyphs that they need.
std::string PdfDocument::sharedResources() {
    std::vector<int> fontObjects(fonts_.size());
    // The map runs in key order, not in order of creation, so each object number goes to the place
    // of its font's index; otherwise "/F0" could name the wrong font.
    for (const auto& [key, font] : fonts_) fontObjects[font->index()] = font->writeObjects(*this);

    PdfBuffer resources;
    resources.word(kProcSet);
    writeResourceList(resources, "/XObject", kXObjectPrefix, xObjects_);
    writeResourceList(resources, "/ExtGState", kStatePrefix, graphicsStates_);
    writeResourceList(resources, "/Pattern", kPatternPrefix, patterns_);
    writeResourceList(resources, "/Font", kFontPrefix, fontObjects);
    return resources.text();
}

void PdfDocument::writeFile(ostream& out, int catalog, int information) const {
    constexpr size_t kOffsetDigits = 10;
    const int count = countOf(objects_);
    std::string crossReferences = "0000000000 65535 f \n";
    out << kHeader;
    for (int number = 1; number < count; ++number) {
        // The position is taken before the object is written. Ten digits and these ten characters
        // make the 20 bytes that the format demands of an entry.
        crossReferences.append(zeroPadded(out.tell(), kOffsetDigits)).append(" 00000 n \n");
        writeObject(out, number, objects_[number]);
    }
    const int tableOffset = out.tell();
    out << "xref\n0 " << count << '\n' << crossReferences;
    out << "trailer\n<<\n/Size " << count << "\n/Root " << catalog << " 0 R\n/Info " << information << " 0 R\n>>\n";
    out << "startxref\n" << tableOffset << "\n%%EOF";
}

// The members are initialized in the order of their declaration, so both sizes are noted before
// the information dictionary is added, and the destructor removes it too.
PdfDocument::Edition::Edition(PdfDocument& document)
    : document_(document),
      objectCount_(document.objects_.size()),
      xObjectCount_(document.xObjects_.size()),
      information_(document.addObject(informationDictionary())) {}

PdfDocument::Edition::~Edition() {
    // Objects 1 and 2 lie below the noted size and stay; the next write replaces their
    // dictionaries.
    document_.objects_.resize(objectCount_);
    document_.xObjects_.resize(xObjectCount_);
}

bool PdfDocument::Edition::write(ostream& out, std::span<const int> pages) {
    const int root = document_.addObject(catalog(pages.front()));
    // Fonts add objects here, which may move the records, so the record to fill is looked up only
    // afterwards.
    std::string resources = document_.sharedResources();
    document_.objects_[kResourcesObject].dictionary = std::move(resources);
    document_.objects_[kPageTreeObject].dictionary = pageTree(pages);
    document_.writeFile(out, root, information_);
    return !out.failed();
}

}  // namespace qlx
