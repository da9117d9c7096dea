#pragma once

#include <memory>

#include "engine/base/arrays.h"

namespace qlx {

class DrawArea;

/// A PDF document with one drawing surface a page.
class MultiPagePDF {
public:
    static std::unique_ptr<MultiPagePDF> create();
    virtual ~MultiPagePDF() = default;

    /// Adds the surface as it is now, and clears its output options. Null is ignored.
    virtual void addPage(DrawArea* page) = 0;
    /// Empty without pages. The bytes stay valid until the next call.
    virtual MemBlock outPDF() = 0;
    virtual bool outPDF(const char* fileName) = 0;
};

}  // namespace qlx
