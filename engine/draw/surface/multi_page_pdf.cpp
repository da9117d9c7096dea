/*
 * Collects the drawings of several surfaces in one PDF builder, page by page in the order of the
 * calls, and writes the document to memory or to a file.
 */
#include "engine/base/multi_page_pdf.h"

#include "engine/base/surface_lock.h"
#include "engine/draw/list/pdf_builder.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/draw/surface/file_output.h"

namespace qlx {
namespace {

class MultiPagePDFImpl final : public MultiPagePDF {
public:
    void addPage(DrawArea* page) override {
        if (!page) return;
        DrawAreaImpl& surface = DrawAreaImpl::of(*page);
        // Held until the page has been added, as the builder reads the surface's own list.
        const SurfaceLock lock(surface);
        surface.writeVectorList([this](MetaDraw& list) {
            builder_.addPage(list);
            return true;
        });
    }

    MemBlock outPDF() override {
        // The stream is a member that outlives the call, so a second call must start again at its
        // beginning.
        out_.rewind();
        return builder_.outPDF(out_) ? out_.block() : MemBlock();
    }

    bool outPDF(const char* fileName) override {
        return writeToFile(fileName, [this](ostream& out) { return builder_.outPDF(out); });
    }

private:
    PDFBuilder builder_;
    ostrstream out_;
};

}  // namespace

std::unique_ptr<MultiPagePDF> MultiPagePDF::create() {
    return std::make_unique<MultiPagePDFImpl>();
}

}  // namespace qlx
