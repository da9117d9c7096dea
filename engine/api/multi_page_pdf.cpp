/*
 * Adds a chart as a page made from its `makeChart()` result; null adds no page.
 */
#include "abc/multi_page_pdf.h"

#include "abc/base_chart.h"

namespace abc {

void MultiPagePDF::addPage(BaseChart* chart) {
    if (chart) addPage(chart->makeChart());
}

}  // namespace abc
