/*
 * Times a titled pie of eight sectors, from the new chart to its PNG, on values and names prepared
 * once.
 */
#include <string>
#include <vector>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/charts/pie/pie_chart.h"

namespace qlx::bench {
namespace {

const Workload kPie("pie", [] {
    std::vector<double> values;
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        values.push_back(60 + 80 * noise(i, 0));
        names.push_back("S" + std::to_string(i));
    }
    return [values, names] {
        // The pointers are gathered on each run from the captured names; pointers taken during the
        // preparation would refer to its local strings, which end with it.
        std::vector<const char*> labels;
        for (const std::string& name : names) labels.push_back(name.c_str());
        const auto chart = PieChart::create(800, 600);
        chart->addTitle("pie");
        chart->setPieSize(400, 310, 180);
        chart->setData(values, labels);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
