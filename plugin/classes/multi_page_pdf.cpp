// QlpMultiPagePDFXRV: a PDF document with a chart or a drawing area on each page.
#include "abc/multi_page_pdf.h"

#include "abc/base_chart.h"
#include "abc/draw_area.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::MultiPagePDF;

void declare(ClassBuilder<MultiPagePDF>& c) {
    c.constructor<"Constructor">([] { return std::make_unique<MultiPagePDF>(); }, tag("MultiPagePDFConstructor"));
    c.method<"addPage(chart as QlpBaseChartXRV)">(with<abc::BaseChart*>(&MultiPagePDF::addPage),
                                                  holdsArguments | tag("addPageChart"));
    c.method<"addPage(DrawArea as QlpDrawAreaXRV)">(with<abc::DrawArea*>(&MultiPagePDF::addPage),
                                                    holdsArguments | tag("addPageDrawArea"));
    c.method<"outPDF as String">(with<>(&MultiPagePDF::outPDF), tag("outPDFData"));
    c.method<"outPDF(path as String) as Boolean", "outPDF(file as FolderItem) as Boolean">(
        with<Path>(&MultiPagePDF::outPDF), tag("outPDFPath, outPDFFile"));
}

const HostClass kClass("QlpMultiPagePDFXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
