// Linear meters: horizontal ones, with labelled zones and a pointer and with a bar below the scale; a lit vertical bar;
// a reversed scale.
#include "host/gallery.h"

using namespace standin;

Value draw(Host& host) {
    const Value zones = host.create("QlpLinearMeterXRV", 300, 150, 0xF3F4F6, 0x9CA3AF, 1);
    zones.call("addText", 10, 6, "Horizontal, labelled zones and a pointer", "arialbd.ttf", 9, 0x1F2937);
    zones.call("setMeter", 20, 56, 260, 30, host.constant("kBottom"));
    zones.call("setScale", 0, 100, 10, 5);
    zones.call("setTickLength", 6, 3);  // below the body, clear of the zone labels
    zones.call("addZone", 0, 50, 0x99FF99, "calm");
    zones.call("addZone", 50, 80, 0xFFFF66, "warm");
    zones.call("addZone", 80, 100, 0xFF6666, "hot");
    zones.call("addPointer", 42, 0x2563EB);  // between the labels, which stand in the middle of their zones

    const Value level = host.create("QlpLinearMeterXRV", 300, 150, 0xF3F4F6, 0x9CA3AF, 1);
    level.call("addText", 10, 6, "Scale on top, a bar and a colour scale", "arialbd.ttf", 9, 0x1F2937);
    level.call("setMeter", 20, 68, 260, 20, host.constant("kTop"));
    level.call("setScale", 0, 1000, 200, 100);
    level.call("addBar", 0, 1000, 0xE5E7EB);
    level.call("addBar", 0, 640, 0x2563EB, host.shared().call("barLighting"), 4);
    level.call("addColorScale", Doubles{0, 0x22C55E, 600, 0xEAB308, 1000, 0xDC2626}, 96, 6);

    const Value bars = host.create("QlpLinearMeterXRV", 150, 300, 0xF3F4F6, 0x9CA3AF, 1);
    bars.call("addText", 10, 6, "Bar, lit", "arialbd.ttf", 9, 0x1F2937);
    bars.call("setMeter", 60, 35, 26, 240, host.constant("kLeft"));
    bars.call("setScale", 0, 100, 20, 10, 5);
    bars.call("addBar", 0, 100, 0xE5E7EB);
    bars.call("addBar", 0, 68, 0x16A34A, host.shared().call("barLighting"), 6);
    bars.call("addColorScale", Doubles{0, 0x22C55E, 50, 0xEAB308, 100, 0xDC2626}, 92, 6);

    const Value top = host.create("QlpLinearMeterXRV", 150, 300, 0xF3F4F6, 0x9CA3AF, 1);
    top.call("addText", 10, 6, "Right, reversed", "arialbd.ttf", 9, 0x1F2937);
    top.call("setMeter", 40, 35, 30, 240, host.constant("kRight"), true);
    top.call("setScale", -40, 40, 10, 5);
    top.call("setLabelPos", false, 4);  // clear of the body, so that the minus signs read
    top.call("addColorScale", Doubles{-40, 0x3B82F6, 0, 0xFFFFFF, 40, 0xEF4444});
    top.call("setRail", 0x374151, 3, 8);
    const Value pointer = top.call("addPointer", 12, 0xF97316, 0x7C2D12);
    pointer.call("setShape", host.constant("kArrowPointer"), 1.2);

    const Value sheet = host.create("QlpMultiChartXRV", 600, 300, 0xFFFFFF);
    sheet.call("addChart", 0, 0, zones);
    sheet.call("addChart", 0, 150, level);
    sheet.call("addChart", 300, 0, bars);
    sheet.call("addChart", 450, 0, top);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
