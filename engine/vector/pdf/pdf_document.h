#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/paint.h"

namespace qlx {

class FontFace;
class PDFFont;
class ostream;

/// One indirect object.
struct PdfObjectRecord {
    /// What stands between "<<" and ">>", without /Length and /Filter.
    std::string dictionary;
    /// Empty for an object without a stream.
    std::string stream;
    bool compressed = false;
};

/// The objects of a PDF file, and the resources that all its pages and forms share. A resource is named by a prefix
/// and the index that its `register` operation returns.
class PdfDocument {
public:
    // The objects that are filled only when the document is written.
    static constexpr int kResourcesObject = 1;
    static constexpr int kPageTreeObject = 2;

    static constexpr std::string_view kXObjectPrefix = "/X";
    static constexpr std::string_view kStatePrefix = "/G";
    static constexpr std::string_view kPatternPrefix = "/P";
    static constexpr std::string_view kFontPrefix = "/F";
    static constexpr std::string_view kProcSet = "/ProcSet[/PDF /Text /ImageB /ImageC]";

    PdfDocument();
    ~PdfDocument();

    /// Returns the number of the new object. A stream that is long enough to gain from it is compressed.
    int addObject(std::string_view dictionary, std::string_view stream = {});

    int registerXObject(int object);
    int registerExtGState(std::string_view dictionary);
    int registerPattern(std::string_view dictionary, std::string_view content = {});
    /// The index of the graphics state that gives a transparency of 0 to 255 to the roles of `pass`.
    int alphaGState(int transparency, const PaintPass& pass);
    /// The object number of the function that runs straight from one sample to the other.
    int sampledFunction(uint8_t first, uint8_t last);
    /// All sizes of a face share one font.
    PDFFont& getFont(const FontFace& face);

    /// One writing of the document. The objects and forms that are added while it lives end with it, so that the
    /// document can grow and be written again.
    class Edition {
    public:
        explicit Edition(PdfDocument& document);
        Edition(const Edition&) = delete;
        Edition& operator=(const Edition&) = delete;
        ~Edition();

        /// `pages` are the numbers of at least one page object. False when the stream has failed.
        bool write(ostream& out, std::span<const int> pages);

    private:
        PdfDocument& document_;
        size_t objectCount_;
        size_t xObjectCount_;
        int information_;
    };

private:
    std::string sharedResources();
    void writeFile(ostream& out, int catalog, int information) const;

    /// The index is the object number; 0 is never written.
    std::vector<PdfObjectRecord> objects_;
    std::vector<int> xObjects_;
    std::vector<int> graphicsStates_;
    std::vector<int> patterns_;
    std::map<std::string, std::unique_ptr<PDFFont>> fonts_;
    std::map<int, int> alphaStates_;
    std::map<int, int> sampledFunctions_;
};

}  // namespace qlx
