/*
 * Replays each list through a writer of its own into one shared document, and keeps the numbers of
 * the finished pages for writing.
 */
#include "engine/draw/list/pdf_builder.h"

#include "engine/draw/list/meta_draw.h"

namespace qlx {

void PDFBuilder::addPage(MetaDraw& list) {
    const std::unique_ptr<DrawPDF> writer = createDrawPDF(&list, document_.get());
    if (!list.renderVector(*writer)) return;
    if (const std::optional<int> page = writer->finishPage()) pages_.push_back(*page);
}

bool PDFBuilder::outPDF(ostream& out) {
    return !pages_.empty() && document_->writeDocument(out, pages_);
}

}  // namespace qlx
