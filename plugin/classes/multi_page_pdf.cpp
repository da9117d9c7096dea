// QlpMultiPagePDFXRV: a PDF document with a chart or a drawing area on each page.
#include "abc/multi_page_pdf.h"

#include "abc/base_chart.h"
#include "abc/draw_area.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::MultiPagePDF;

void declare(ClassBuilder<MultiPagePDF>& c) {
    c.constructor<"Constructor">([] { return std::make_unique<MultiPagePDF>(); },
                                 tag("MultiPagePDFConstructor") | doc("Makes an empty PDF document."));
    c.method<"addPage(chart as QlpBaseChartXRV)">(
        with<abc::BaseChart*>(&MultiPagePDF::addPage),
        holdsArguments | tag("addPageChart") |
            doc("Draws the chart and adds it as it is now as a page; its output options (such as \"pagewidth\" "
                "and \"pageheight\") shape the page and are cleared. Nil is ignored."));
    c.method<"addPage(DrawArea as QlpDrawAreaXRV)">(
        with<abc::DrawArea*>(&MultiPagePDF::addPage),
        holdsArguments | tag("addPageDrawArea") |
            doc("Adds the drawing area as it is now as a page; its output options (such as \"pagewidth\" and "
                "\"pageheight\") shape the page and are cleared. Nil is ignored."));
    c.method<"outPDF as String">(
        with<>(&MultiPagePDF::outPDF),
        tag("outPDFData") | doc("Returns the document as PDF bytes; empty when it has no pages."));
    c.method<"outPDF(path as String) as Boolean", "outPDF(file as FolderItem) as Boolean">(
        with<Path>(&MultiPagePDF::outPDF),
        tag("outPDFPath, outPDFFile") |
            doc("Writes the document to the file and returns whether it was written; nil or an empty path "
                "raises NilObjectException."));
}

const HostClass kClass("QlpMultiPagePDFXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
