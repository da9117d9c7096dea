#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/vector/vector_writer.h"

namespace qlx {

class ostream;

/// Writes a drawing as a page of a PDF 1.4 document.
class DrawPDF : public VectorWriter {
public:
    /// Adds the drawing to the document as a page, laid out by the options "width", "height", "pagewidth",
    /// "pageheight", "leftx", "topy" and "dpi". Returns the page's object number; nothing for a writer without options.
    virtual std::optional<int> finishPage() = 0;

    /// Writes the document with pages that `finishPage` returned or, given none, with this drawing as its only page.
    /// It may be called again. False when there is no page, and nothing is written, or when the stream has failed.
    virtual bool writeDocument(ostream& out, std::span<const int> pages = {}) = 0;

protected:
    using VectorWriter::VectorWriter;
};

/// `options` answers for output options and named images. The writer adds to the document of `parent`, and without
/// one begins a document. Either may be null, and both must outlive the writer.
std::unique_ptr<DrawPDF> createDrawPDF(RenderOwner* options, DrawPDF* parent = nullptr);

}  // namespace qlx
