#pragma once

#include <memory>

#include "engine/vector/vector_writer.h"

namespace qlx {

class ostream;

/// Writes a drawing as an SVG 1.0 document.
class DrawSVG : public VectorWriter {
public:
    /// Shaped by the options "noxmldecl", "nodoctype", "width" and "height". False when the stream has failed.
    virtual bool writeDocument(ostream& out) = 0;

protected:
    using VectorWriter::VectorWriter;
};

/// `options` answers for output options and named images, and must outlive the writer. It may be null.
std::unique_ptr<DrawSVG> createDrawSVG(RenderOwner* options);

}  // namespace qlx
