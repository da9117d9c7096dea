// Treemaps: squarified with two levels and region labels, strip, slice and dice, binary tree by size with aspect.
#include "host/gallery.h"

using namespace standin;

const Strings kRegions{"North", "East", "South", "West"};
// Without values of their own, the regions are worth the sum of their products.
const Doubles kSales{1.7e308, 1.7e308, 1.7e308, 1.7e308};

// A label wraps within its cell; where the cell is narrower than a word, as "Cables" is in the binary layout, within
// the word.
Value tree(Host& host, const char* title, std::int64_t method) {
    const Value chart = host.create("QlpTreeMapChartXRV", 400, 300, 0xFFFFFF);
    chart.call("addTitle", title, "arialbd.ttf", 10);
    chart.call("setPlotArea", 10, 28, 380, 262);
    const Value root = chart.call("RootNode");
    root.call("setData", kSales, kRegions);
    const Doubles values[] = {{40, 25, 15}, {30, 30, 14}, {18, 16, 12}, {22, 14}};
    const Strings names[] = {
        {"Tools", "Garden", "Paint"}, {"Phones", "Laptops", "Cables"}, {"Tea", "Coffee", "Sugar"}, {"Boots", "Coats"}};
    for (int i = 0; i < 4; ++i) root.call("Node", i).call("setData", values[i], names[i]);
    root.call("setLayoutMethod", method);
    const Value level1 = chart.call("getLevelPrototype", 1);
    level1.call("setColors", 0xFFFF0008, 0xFFFFFF);
    level1.call("setLayoutMethod", method);
    level1.call("setLabelFormat", "{label}", "arialbd.ttf", 9, 0x000000, 7);
    const Value level2 = chart.call("getLevelPrototype", 2);
    level2.call("setColors", 0x40FFFFFF, 0xFFFFFF);
    level2.call("setLabelFormat", "{label}\n{value}", "arial.ttf", 8, 0x111827, 5);
    return chart;
}

Value draw(Host& host) {
    const Value squarify = tree(host, "Squarified, two levels", host.constant("kTreeMapSquarify"));
    const Value strip = tree(host, "Strips", host.constant("kTreeMapStrip"));
    const Value slice = tree(host, "Slice and dice", host.constant("kTreeMapSliceAndDice"));
    const Value binary =
        tree(host, "Binary by size, from the bottom right, aspect 2", host.constant("kTreeMapBinaryBySize"));
    binary.call("RootNode").call("setLayoutMethod", host.constant("kTreeMapBinaryBySize"), 3);
    binary.call("RootNode").call("setLayoutAspectMultiplier", 2.0);

    const Value sheet = host.create("QlpMultiChartXRV", 800, 600, 0xFFFFFF);
    sheet.call("addChart", 0, 0, squarify);
    sheet.call("addChart", 400, 0, strip);
    sheet.call("addChart", 0, 300, slice);
    sheet.call("addChart", 400, 300, binary);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
