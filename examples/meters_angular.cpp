// Angular meters: a dial with zones, glare and cap; a full circle; a colour scale that tapers; a half dial.
#include "host/gallery.h"

using namespace standin;

// Builds four angular meters and lays them out two by two on one sheet. dial() gives the meters a
// common size, colours and title style, and draw() then adds geometry, scale, colour bands and a
// pointer to each meter before placing it. main hands draw to runExample as a callback, so the
// sheet is the sole result that leaves draw().
Value dial(Host& host, const char* title) {
    const Value meter = host.create("QlpAngularMeterXRV", 300, 300, 0xF3F4F6, 0x9CA3AF, 1);
    meter.call("addText", 10, 8, title, "arialbd.ttf", 9, 0x1F2937);
    return meter;
}

Value draw(Host& host) {
    const Value zones = dial(host, "Zones, glare and cap");
    zones.call("addRing", 0, 128, zones.call("relativeLinearGradient", Doubles{0, 0xDDE3EA, 1, 0x6B7280}, 45));
    zones.call("addRing", 118, 124, 0x374151);
    // The sweep from -135 to 135 covers 270 degrees for 100 units, or 2.7 degrees a unit, so the
    // pointer at 72 stands at -135 + 194.4 = 59.4 degrees.
    zones.call("setMeter", 150, 160, 110, -135, 135);
    zones.call("setScale", 0, 100, 10, 5, 1);
    zones.call("setLabelStyle", "arialbd.ttf", 10);
    // The three zones share their limits at 60 and 80 and together cover the scale, so a new scale
    // range needs new zone limits too.
    zones.call("addZone", 0, 60, 0x99FF99);
    zones.call("addZone", 60, 80, 0xFFFF66);
    zones.call("addZone", 80, 100, 0xFF6666);
    zones.call("addText", 150, 230, "km/h", "arialbd.ttf", 9, 0x1F2937, host.constant("kCenter"));
    zones.call("addPointer", 72, 0xCC2222, 0x660000);
    zones.call("addGlare");

    const Value circle = dial(host, "Full circle, scale background");
    // Scale and sweep both run from 0 to 360, so a pointer value is also its angle: 60 points to
    // 60 degrees.
    circle.call("setMeter", 150, 160, 100, 0, 360);
    circle.call("addScaleBackground", 112, 0x1E3A8A, 3, 0x93C5FD);
    circle.call("setScale", 0, 360, Strings{"N", "E", "S", "W"});
    circle.call("setMeterColors", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    circle.call("setTickLength", -12);
    const Value needle = circle.call("addPointer", 60, 0xF59E0B, -1, host.constant("kArrowPointer2"), -0.1, 0.8);
    needle.call("setShapeAndOffset", host.constant("kArrowPointer2"), -0.2, 0.85, 1.5);
    circle.call("setCap2");

    const Value taper = dial(host, "Tapered colour scale");
    taper.call("setMeter", 150, 170, 110, -120, 120);
    taper.call("setScale", 0, 200, 20, 10);
    // The list alternates values and colours. Its stops at 0, 100 and 200 must follow the scale,
    // and the width growing from 4 to 24 makes the taper.
    taper.call("addColorScale", Doubles{0, 0x22C55E, 100, 0xEAB308, 200, 0xDC2626}, 90, 4, 80, 24);
    taper.call("setLabelStyle", "arial.ttf", 9);
    taper.call("addPointer", 130, 0x2563EB, -1, host.constant("kLinePointer2"));

    const Value half = dial(host, "Half dial, stepped scale, bars of ring sectors");
    half.call("setMeter", 150, 200, 120, -90, 90);
    half.call("addRingSector", 125, 135, -90, 90, 0x6B7280);
    half.call("setScale", 0, 10, 1, 0.5);
    // This list ends on a value, not a colour: 10 closes the last band. The steps are 0 to 4, 4 to
    // 8 and 8 to 10, so the pointer at 6.5 falls in the second.
    half.call("addColorScale", Doubles{0, 0x10B981, 4, 0xF59E0B, 8, 0xEF4444, 10}, 100, 12);
    half.call("setLabelPos", false, 12);
    half.call("addPointer", 6.5, 0x111827, -1, host.constant("kTriangularPointer"));
    half.call("setCap", 8, 0x111827, 0xFFFFFF);

    const Value sheet = host.create("QlpMultiChartXRV", 600, 600, 0xFFFFFF);
    // The offsets of 300 equal the meter size fixed in dial(); change them together.
    sheet.call("addChart", 0, 0, zones);
    sheet.call("addChart", 300, 0, circle);
    sheet.call("addChart", 0, 300, taper);
    sheet.call("addChart", 300, 300, half);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
