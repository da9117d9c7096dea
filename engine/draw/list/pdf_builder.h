#pragma once

#include <memory>
#include <vector>

#include "engine/vector/pdf/draw_pdf.h"

namespace qlx {

class MetaDraw;

/// A PDF document with one display list a page. The pages share their fonts and other resources.
class PDFBuilder {
public:
    /// Takes what the list holds now, laid out by its options. A list that refuses the replay is not added.
    void addPage(MetaDraw& list);
    /// Writes all pages added so far, as often as asked. False without pages, or when the stream has failed.
    bool outPDF(ostream& out);

private:
    std::unique_ptr<DrawPDF> document_ = createDrawPDF(nullptr);
    std::vector<int> pages_;
};

}  // namespace qlx
