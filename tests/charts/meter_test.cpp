#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/meter/angular_meter_impl.h"
#include "engine/charts/meter/linear_meter_impl.h"
#include "engine/charts/meter/meter_pointer_impl.h"

namespace qlx {
namespace {

std::vector<double> ticks(BaseMeter& meter) {
    return meter.getTicks().toVector();
}

std::string label(BaseMeter& meter, double value) {
    const char* text = meter.getLabel(value);
    return text ? text : "(none)";
}

TEST(MeterScale, IncrementsGiveMajorAndMinorTicks) {
    auto meter = LinearMeter::create(300, 100);
    meter->setScale(0, 100, 10, 5);
    const std::vector<double> values = ticks(*meter);
    ASSERT_EQ(values.size(), 21u);
    EXPECT_EQ(label(*meter, 0), "^");
    EXPECT_EQ(label(*meter, 100), "^");
    EXPECT_EQ(label(*meter, 5), "-");
    EXPECT_EQ(label(*meter, 95), "-");

    // On a closed dial the major at the end would fall on the first one.
    auto dial = AngularMeter::create(300, 300);
    dial->setMeter(150, 150, 100, 0, 360);
    dial->setScale(0, 100, 10, 5);
    EXPECT_EQ(label(*dial, 100), "(none)");
    EXPECT_EQ(label(*dial, 90), "^");

    // Reversed limits keep their order and tick the range from the smaller one.
    meter->setScale(100, 0, 10);
    EXPECT_EQ(ticks(*meter).size(), 11u);
    EXPECT_EQ(meter->getCoor(100), meter->getMeterTopY() + meter->getMeterHeight());
}

TEST(MeterScale, IncrementsThatCannotAdvanceEnd) {
    auto meter = LinearMeter::create(300, 100);
    meter->setScale(0, std::numeric_limits<double>::infinity(), 10, 1, 0.1);
    EXPECT_TRUE(ticks(*meter).empty());
    meter->setScale(-std::numeric_limits<double>::infinity(), 0, 10);
    EXPECT_TRUE(ticks(*meter).empty());
    // A step of 16 is lost in rounding at 1e17: the loop stops after the first tick.
    meter->setScale(1e17, 1e17 + 64, 16, 4, 1);
    EXPECT_GE(ticks(*meter).size(), 1u);
    EXPECT_LE(ticks(*meter).size(), 8u);
    meter->setScale(0, 1e308, 1e-300);  // raised to range / 2000
    EXPECT_LE(ticks(*meter).size(), 2002u);
}

// From -9e307 to 9e307 is 1.8e308, more than the largest double: steps of 3e307 make seven ticks, the middle of the
// scale is 0, and three labels stand at the ends and the middle.
TEST(MeterScale, ScalesWiderThanTheLargestDouble) {
    auto meter = LinearMeter::create(300, 100);
    meter->setMeter(20, 10, 30, 200, 4, false);
    meter->setScale(-9e307, 9e307, 3e307);
    const std::vector<double> values = ticks(*meter);
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values.front(), -9e307);
    EXPECT_NEAR(values[3], 0, 1e292);
    EXPECT_EQ(meter->getCoor(-9e307), 210);
    EXPECT_EQ(meter->getCoor(0), 110);
    EXPECT_EQ(meter->getCoor(9e307), 10);

    auto dial = AngularMeter::create(300, 300);
    dial->setMeter(150, 150, 100, -135, 135);
    const std::vector<const char*> names{"low", "mid", "high"};
    dial->setScale(-9e307, 9e307, StringArray{names.data(), 3});
    EXPECT_EQ(label(*dial, -9e307), "low");
    EXPECT_EQ(label(*dial, 0), "mid");
    EXPECT_EQ(label(*dial, 9e307), "high");
    EXPECT_EQ(dial->getCoor(-9e307), -135);
    EXPECT_EQ(dial->getCoor(4.5e307), 68);
    EXPECT_EQ(dial->getCoor(9e307), 135);
}

// The scale's steps, as they are written: the table that a meter must give for ordinary increments.
std::map<double, std::string> stepsTable(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                                         double microTickInc, bool fullCircle) {
    std::map<double, std::string> table;
    const double lo = std::min(lowerLimit, upperLimit);
    const double hi = std::max(lowerLimit, upperLimit);
    const double range = hi - lo;
    const auto step = [range](double inc, double share) {
        return inc == 0 || inc == NoValue ? 0 : std::max(std::abs(inc), range / share);
    };
    const double major = step(majorTickInc, 2000);
    const double minor = step(minorTickInc, 10000);
    const double micro = step(microTickInc, 50000);
    const double eps = major * 0.0001;
    const double limit = fullCircle ? hi - eps : hi + eps;
    for (double v = lo; v <= limit; v += major) {
        table[v] = "^";
        if (minor == 0) continue;
        const double end = v + major >= hi ? hi : v + major;
        for (double m = v; m < end - eps; m += minor) {
            if (m != v) table[m] = "-";
            if (micro == 0) continue;
            const double end2 = m + minor >= hi ? hi : m + minor;
            for (double u = m + micro; u < end2 - eps; u += micro) table[u] = ":";
        }
    }
    return table;
}

std::map<double, std::string> table(BaseMeter& meter) {
    std::map<double, std::string> entries;
    for (const double value : ticks(meter)) entries[value] = label(meter, value);
    return entries;
}

// The micro ticks after a minor tick run to the next minor step, even past the next major tick: 9 + 2 lies before
// the minor end 12.
TEST(MeterScale, MicroTicksRunToTheNextMinorStep) {
    AngularMeterImpl meter;
    meter.setMeter(150, 150, 100, -90, 90);
    meter.setScale(0, 20, 10, 3, 2);
    const std::map<double, std::string> expected{{0, "^"},  {2, ":"},  {3, "-"},  {5, ":"},  {6, "-"},  {8, ":"},
                                                 {9, "-"},  {10, "^"}, {11, ":"}, {12, ":"}, {13, "-"}, {15, ":"},
                                                 {16, "-"}, {18, ":"}, {19, "-"}, {20, "^"}};
    EXPECT_EQ(table(meter), expected);
}

// Wherever the minor step is no longer than the major one, the table is the one that the steps give.
TEST(MeterScale, OrdinaryIncrementsGiveTheTableOfTheSteps) {
    std::mt19937_64 random(40);
    const auto uniform = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    for (int i = 0; i < 400; ++i) {
        // Nice and odd numbers alike: whole steps meet the ends and each other exactly, odd ones fall between.
        const bool nice = chance(0.5);
        const double scale = std::pow(10.0, std::round(uniform(-3, 5)));
        const double lower = nice ? std::round(uniform(-20, 20)) * scale : uniform(-1000, 1000) * scale;
        const double range = nice ? std::round(uniform(1, 50)) * scale : uniform(0.5, 50) * scale;
        const double major = nice ? range / std::round(uniform(1, 12)) : range / uniform(0.8, 40);
        const double minor = chance(0.15) ? 0 : nice ? major / std::round(uniform(1, 8)) : major / uniform(1, 9);
        const double micro = chance(0.15) ? 0 : nice ? minor / std::round(uniform(1, 6)) : minor / uniform(0.5, 7);
        const bool reversed = chance(0.2);
        const double from = reversed ? lower + range : lower;
        const double to = reversed ? lower : lower + range;
        const double sign = chance(0.1) ? -1 : 1;
        const bool fullCircle = chance(0.2);

        AngularMeterImpl dial;
        dial.setMeter(150, 150, 100, fullCircle ? 0 : -135, fullCircle ? 360 : 135);
        dial.setScale(from, to, sign * major, sign * minor, sign * micro);
        LinearMeterImpl bar;
        bar.setScale(from, to, major, minor, micro);
        std::ostringstream call;
        call << std::setprecision(17) << "setScale(" << from << ", " << to << ", " << sign * major << ", "
             << sign * minor << ", " << sign * micro << (fullCircle ? ") on a closed dial" : ")");
        ASSERT_EQ(table(dial), stepsTable(from, to, major, minor, micro, fullCircle)) << call.str();
        ASSERT_EQ(table(bar), stepsTable(from, to, major, minor, micro, false)) << call.str();
    }
}

// A minor step longer than the major one would carry each major tick's micro ticks to the end of the scale: they
// end a major step on.
TEST(MeterScale, MicroTicksOfALongMinorStepEndAMajorStepOn) {
    struct Case {
        double lo, hi, major, minor, micro;
        std::size_t mostTicks;
    };
    // The major steps are raised to range / 2000, the micro ones to range / 50000: 25 micro steps to each major one,
    // the 25th on the next major tick. So 2001 major ticks and 24 micro ticks in each of the 2000 intervals between.
    const Case cases[] = {{-0.75, 100, 0.05, 1000, 0.002, 2001 + 2000 * 24},
                          {-0.75, 3.3e215, -6.6e-119, -1.7976931348623157e308, -1.25, 2001 + 2000 * 24}};
    for (const Case& c : cases) {
        const std::unique_ptr<BaseMeter> meters[] = {AngularMeter::create(300, 300), LinearMeter::create(300, 100)};
        for (const auto& meter : meters) {
            meter->setScale(c.lo, c.hi, c.major, c.minor, c.micro);
            const std::vector<double> values = ticks(*meter);
            // Floating point may split a tick into two keys a rounding apart.
            EXPECT_LE(values.size(), c.mostTicks + 2001) << c.hi;
            EXPECT_GE(values.size(), c.mostTicks - 2001) << c.hi;
            int microsInARow = 0, mostInARow = 0;
            for (const double value : values) {
                microsInARow = label(*meter, value) == ":" ? microsInARow + 1 : 0;
                mostInARow = std::max(mostInARow, microsInARow);
            }
            EXPECT_LE(mostInARow, 25) << c.hi;
        }
    }
}

TEST(MeterScale, LabelsAndMarkers) {
    auto meter = AngularMeter::create(300, 300);
    meter->setScale(-5, 5, std::vector<double>{-5, 0, 5}, nullptr);
    EXPECT_EQ(label(*meter, -5), "\\-5");
    EXPECT_EQ(label(*meter, 0), "0");
    EXPECT_EQ(label(*meter, 5), "5");

    meter->setScale(0, 100, std::vector<double>{-1.7e308, -1.6e308, NoValue}, "{value}");
    EXPECT_EQ(label(*meter, 0), "-");
    EXPECT_EQ(label(*meter, 50), ":");
    EXPECT_EQ(label(*meter, 100), "(none)");

    const std::vector<const char*> texts{"Low", nullptr, "High"};
    meter->setScale(0, 10, StringArray(texts));
    EXPECT_EQ(ticks(*meter), (std::vector<double>{0, 10}));

    meter->addLabel(5, "~mid");
    EXPECT_EQ(label(*meter, 5), "~mid");
    meter->addLabel(5, "");
    EXPECT_EQ(label(*meter, 5), "(none)");

    // A NaN key would break the ordered table: it is ignored.
    const double nan = std::nan("");
    meter->addLabel(nan, "x");
    meter->addLabel(nan, nullptr);
    EXPECT_EQ(ticks(*meter), (std::vector<double>{0, 10}));
    EXPECT_EQ(meter->getLabel(nan), nullptr);
    EXPECT_EQ(label(*meter, 0), "Low");

    // Equal limits change nothing.
    meter->setScale(3, 3, 1);
    EXPECT_EQ(ticks(*meter), (std::vector<double>{0, 10}));
}

TEST(MeterScale, TickLengthsAndLabelFormat) {
    AngularMeterImpl meter;
    meter.setTickLength(-20, kUnset, kUnset);
    meter.setScale(0, 10, 5, 1, 0.5);
    EXPECT_EQ(meter.majorTickLength(), -20);
    meter.setTickLength(-20, -7, kUnset);
    EXPECT_EQ(meter.majorTickLength(), -20);
    EXPECT_EQ(meter.formatLabel("^", 12.5), "12.5");
    EXPECT_EQ(meter.formatLabel("^", -40), "-40");
    meter.setLabelFormat("{value|1} km");
    EXPECT_EQ(meter.formatLabel("^", 12.54), "12.5 km");
    EXPECT_EQ(meter.formatLabel("{={value}*2}", 4), "8");
}

TEST(MeterGeometry, CoordinatesAreRoundedAndSaturate) {
    auto dial = AngularMeter::create(300, 300);
    dial->setMeter(150, 150, 100, -135, 135);
    dial->setScale(0, 100, 10);
    EXPECT_EQ(dial->getCoor(50), 0);
    EXPECT_EQ(dial->getCoor(100), 135);
    EXPECT_EQ(dial->getCoor(1e300), INT_MAX);
    EXPECT_EQ(dial->getCoor(std::nan("")), 0);

    auto bar = LinearMeter::create(100, 300);
    bar->setMeter(20, 10, 30, 200, 4, false);
    bar->setScale(0, 100, 10);
    EXPECT_EQ(bar->getCoor(0), 210);
    EXPECT_EQ(bar->getCoor(100), 10);
    EXPECT_EQ(bar->getCoor(25), 160);
    bar->setMeter(20, 10, 30, 200, 4, true);
    EXPECT_EQ(bar->getCoor(0), 10);
    bar->setMeter(20, 10, 200, 30, 2, false);
    EXPECT_EQ(bar->getCoor(25), 70);
    EXPECT_EQ(bar->getCoor(-1e300), INT_MIN);
}

TEST(MeterPointer, ShapesAndOffsets) {
    auto dial = AngularMeter::create(300, 300);
    auto* needle = dynamic_cast<MeterPointerImpl*>(dial->addPointer(10, 0xFF0000, 0x000000, 6));
    ASSERT_NE(needle, nullptr);
    EXPECT_DOUBLE_EQ(needle->startOffset(), -0.15);
    EXPECT_DOUBLE_EQ(needle->shape().lengthRatio, 1.1);
    EXPECT_DOUBLE_EQ(needle->shape().widthRatio, 1.0);

    needle->setShapeAndOffset(4, NoValue, NoValue, NoValue);
    EXPECT_DOUBLE_EQ(needle->startOffset(), 0);
    EXPECT_DOUBLE_EQ(needle->shape().lengthRatio, 1.0);
    needle->setShape(2, 0.5, NoValue);
    EXPECT_DOUBLE_EQ(needle->shape().lengthRatio, 0.5);
    EXPECT_DOUBLE_EQ(needle->shape().widthRatio, 1.0);

    const std::vector<int> custom{-10, 0, 10, 0, 0, 1000};
    needle->setShapeAndOffset(IntArray(custom), NoValue, NoValue, NoValue);
    EXPECT_DOUBLE_EQ(needle->startOffset(), -0.15);
    EXPECT_EQ(needle->customShape(), custom);

    // A NaN value points at 0.
    auto* zero = dynamic_cast<MeterPointerImpl*>(dial->addPointer(std::nan(""), 0xFF0000));
    EXPECT_EQ(zero->value(), 0);
    auto bar = LinearMeter::create(100, 300);
    auto* slider = dynamic_cast<LinearPointer*>(bar->addPointer(5));
    EXPECT_EQ(slider->shape().type, kPencilPointer);
    EXPECT_DOUBLE_EQ(slider->shape().lengthRatio, 0.75);
    EXPECT_EQ(slider->outline(), (std::vector<int>{-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768}));
}

/// The meters paint every piece on bad input, and quickly.
TEST(MeterPainting, BadInputEndsQuickly) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    for (const double far : {1e300, inf, nan, -1e300}) {
        auto dial = AngularMeter::create(200, 200);
        dial->setMeter(100, 100, 80, -135, 135);
        dial->setScale(0, 100, 10, 5, 1);
        dial->addColorScale(std::vector<double>{0, 0xFF0000, far, 0x00FF00});
        dial->addColorScale(std::vector<double>{50, 0xFF0000, 50, 0x00FF00});
        dial->addZone(0, far, 0xFF0000);
        dial->addPointer(far, 0x0000FF);
        dial->addGlare(far, 135, 0, NoValue, 0.13);
        dial->addScaleBackground(90, 0xCCCCCC, 1, kDefaultColor, kUnset, far, 90);
        EXPECT_NE(dial->makeChart(), nullptr);

        auto bar = LinearMeter::create(300, 80);
        bar->setMeter(20, 20, 260, 20, 2, false);
        bar->setScale(0, 100, 10, 5);
        bar->addColorScale(std::vector<double>{0, 0xFF0000, far, 0x00FF00});
        bar->addColorScale(std::vector<double>{50, 0xFF0000, 50, 0x00FF00});
        bar->addBar(0, far, 0x00FF00, 0, 3);
        bar->addPointer(far);
        EXPECT_NE(bar->makeChart(), nullptr);
    }
    // A chart size below 0 leaves the cap's edge no room either way.
    auto shrunk = AngularMeter::create(200, 200);
    shrunk->addPointer(50, 0x0000FF);
    shrunk->setSize(-1000, -1000);
    EXPECT_NE(shrunk->makeChart(), nullptr);
    // A body and a rail at the ends of the integers, on every side.
    for (const int side : {2, 4, 6, 8}) {
        auto bar = LinearMeter::create(300, 80);
        bar->setMeter(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                      2, side, false);
        bar->setRail(0x000000, 2, std::numeric_limits<int>::min());
        bar->setScale(0, 100, 10);
        bar->addPointer(50);
        EXPECT_NE(bar->makeChart(), nullptr);
    }
    // Scales with an infinite end, whose labels fall on infinite or NaN positions.
    for (const double end : {inf, -inf}) {
        auto dial = AngularMeter::create(200, 200);
        dial->setMeter(100, 100, 80, 0, 360);
        const std::vector<const char*> labels{"a", "b", "c"};
        dial->setScale(0, end, StringArray(labels));
        dial->addPointer(5, 0xFF0000);
        EXPECT_NE(dial->makeChart(), nullptr);
        auto bar = LinearMeter::create(300, 80);
        bar->setMeter(20, 20, 260, 20, 2, false);
        bar->setScale(0, end, std::vector<double>{0, 50, 100}, nullptr);
        bar->addZone(0, 50, 0xFF0000);
        EXPECT_NE(bar->makeChart(), nullptr);
    }
    // A dial of no size and a scale of nothing.
    auto empty = AngularMeter::create(0, 0);
    empty->addPointer(1, 0);
    EXPECT_NE(empty->makeChart(), nullptr);
}

TEST(MeterPainting, ColourScaleStopsRiseTo10000) {
    struct Probe : AngularMeterImpl::ColorScale {
        Probe(std::vector<double> stops) : ColorScale(std::move(stops), {}, kDefaultColor) {}
        void paint(DrawArea*) override {}
        using ColorScale::surfaceStops;
    };
    // Out of order: a stop below the one before it takes that position.
    const Probe probe({0, 0xFF0000, 80, 0xFFFF0008, 40, 0x00FF00, 100, 0xFF000000});
    EXPECT_EQ(probe.surfaceStops(), (std::vector<int>{0, 0xFF0000, 8000, static_cast<int>(0xFFFF0008), 8000, 0x00FF00,
                                                      10000, static_cast<int>(0xFF000000)}));

    // From -9e307 to 9e307, 4.5e307 lies three quarters of the way.
    const Probe huge({-9e307, 0xFF0000, 4.5e307, 0x00FF00, 9e307, 0x0000FF});
    EXPECT_EQ(huge.surfaceStops(), (std::vector<int>{0, 0xFF0000, 7500, 0x00FF00, 10000, 0x0000FF}));
}

/// The colour of a pixel of the rendered chart, without its transparency byte.
Color pixel(BaseChart& chart, int x, int y) {
    return chart.makeChart()->getPixel(x, y) & 0xFFFFFF;
}

TEST(MeterPainting, FaceDecorationsShow) {
    // A full dial keeps its scale background all round; without a glare the face stays black.
    auto dial = AngularMeter::create(200, 200, 0x000000);
    dial->setMeter(100, 100, 60, 0, 360);
    dial->addScaleBackground(80, 0x0000FF, 0, kDefaultColor, kUnset, NoValue, NoValue);
    dial->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    EXPECT_EQ(pixel(*dial, 100, 30), 0x0000FFu);
    EXPECT_EQ(pixel(*dial, 100, 170), 0x0000FFu);
    EXPECT_EQ(pixel(*dial, 100, 5), 0x000000u);

    // A glare of intensity 0.13 is white at transparency 222 over the top of the face: 33 of 255 white.
    auto glare = AngularMeter::create(200, 200, 0x000000);
    glare->setMeter(100, 100, 80, -135, 135);
    glare->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    glare->addGlare(NoValue, 135, 0, NoValue, 0.13);
    const Color lit = pixel(*glare, 100, 25);
    EXPECT_NEAR(static_cast<int>(lit & 0xFF), 33, 2);
    EXPECT_EQ(pixel(*glare, 100, 150), 0x000000u);
}

/// Whether two colours differ by at most `tolerance` in every channel.
bool near(Color actual, Color expected, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

TEST(MeterPainting, RelativeGradientsScaleTheirStopsToTheDial) {
    // Radial, radius 40 and last position 2: the colours reach out to 80 pixels, and the middle stop at 0.5 of
    // 40 lies 20 pixels from the centre; at 40 pixels a third of the way on to blue.
    auto radial = AngularMeter::create(200, 200, 0xFFFFFF);
    radial->setMeter(100, 100, 80, -135, 135);
    radial->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    const Color rings =
        radial->relativeRadialGradient(std::vector<double>{0, 0xFF0000, 0.5, 0x00FF00, 2, 0x0000FF}, 40);
    radial->addRing(0, 95, rings, rings);
    EXPECT_TRUE(near(pixel(*radial, 120, 100), 0x00FF00, 8)) << std::hex << pixel(*radial, 120, 100);
    EXPECT_TRUE(near(pixel(*radial, 100, 190), 0x0000FF, 8)) << std::hex << pixel(*radial, 100, 190);
    EXPECT_TRUE(near(pixel(*radial, 100, 60), 0x00AA55, 8)) << std::hex << pixel(*radial, 100, 60);

    // Linear at 90 degrees over the dial radius (-1): from the centre 80 pixels to the right, green halfway.
    auto linear = AngularMeter::create(200, 200, 0xFFFFFF);
    linear->setMeter(100, 100, 80, -135, 135);
    linear->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    const Color band = linear->relativeLinearGradient(std::vector<double>{0, 0xFF0000, 0.5, 0x00FF00, 1, 0x0000FF}, 90);
    linear->addRing(0, 95, band, band);
    EXPECT_TRUE(near(pixel(*linear, 140, 100), 0x00FF00, 8)) << std::hex << pixel(*linear, 140, 100);
    EXPECT_TRUE(near(pixel(*linear, 60, 100), 0xFF0000, 8)) << std::hex << pixel(*linear, 60, 100);
    EXPECT_TRUE(near(pixel(*linear, 190, 100), 0x0000FF, 8)) << std::hex << pixel(*linear, 190, 100);

    // One pair is its colour; no pair is no colour; a radius that rounds to nothing is the last colour.
    EXPECT_EQ(linear->relativeLinearGradient(std::vector<double>{0.3, 0x123456}), 0x123456u);
    EXPECT_EQ(linear->relativeRadialGradient(std::vector<double>{0.3}), kTransparent);
    EXPECT_EQ(linear->relativeRadialGradient(std::vector<double>{0, 0xFF0000, 0.004, 0x00FF00}), 0x00FF00u);
}

TEST(MeterPainting, CapsAreLitFromTheUpperLeft) {
    // A back cap of 90 pixels (ratio 0.9 of 100) at lighting ratio 0.25: the brightness falls from 1024 at (37, 37)
    // to 256 at (131, 131), from 63 = 7 x 90 / 10 pixels up and left to half of that down and right.
    const auto backCap = [](double lighting) {
        auto dial = AngularMeter::create(200, 200, 0xFFFFFF);
        dial->setMeter(100, 100, 100, -135, 135);
        dial->setMeterColors(kTransparent, kDefaultColor, kTransparent);
        dial->setCap2(0x808080, kTransparent, kTransparent, lighting, 0.9, 0, 0);
        return dial;
    };
    auto lit = backCap(0.25);
    // (36, 60) lies 22 / 188 of the way: 1024 - 0.117 x 768 = 934 of 1024.
    EXPECT_TRUE(near(pixel(*lit, 36, 60), 0x757575, 3)) << std::hex << pixel(*lit, 36, 60);
    EXPECT_TRUE(near(pixel(*lit, 150, 150), 0x202020, 3)) << std::hex << pixel(*lit, 150, 150);
    // Halfway along the gradient: 1024 - 0.5 x 768 of 1024.
    EXPECT_TRUE(near(pixel(*lit, 84, 84), 0x505050, 4)) << std::hex << pixel(*lit, 84, 84);
    // A lighting ratio of 1 leaves the colour flat; so does a cap in absolute mode.
    auto flat = backCap(1.0);
    EXPECT_EQ(pixel(*flat, 150, 150), 0x808080u);
    auto absolute = AngularMeter::create(200, 200, 0xFFFFFF);
    absolute->setMeter(100, 100, 100, -135, 135);
    absolute->setCap(40, 0x808080, kTransparent);
    EXPECT_EQ(pixel(*absolute, 120, 120), 0x808080u);
    EXPECT_EQ(pixel(*absolute, 80, 80), 0x808080u);
}

/// The leftmost and rightmost columns of dark pixels between two rows, from `fromX` on.
std::pair<int, int> inkColumns(DrawArea& area, int fromX, int toX, int top, int bottom) {
    int first = -1;
    int last = -1;
    for (int x = fromX; x < toX; ++x) {
        for (int y = top; y < bottom; ++y) {
            if ((area.getPixel(x, y) & 0xFF) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(MeterPainting, LabelsBesideTheDialStandClearOfTheScale) {
    // At 90 degrees on a dial of radius 100 with ticks of -10, an inside label would be centred 80 pixels out (90 less
    // its font size). A text of three bytes or more wider than 20 pixels, and a lone character narrower than 18, move
    // to end 2 pixels (a fifth of the font size) inside radius 90: at x = 150 + 88.
    for (const char* text : {"~WIDE TEXT", "~8"}) {
        auto dial = AngularMeter::create(330, 300, 0xFFFFFF);
        dial->setMeter(150, 150, 100, 0, 180);
        dial->setMeterColors(kTransparent, kDefaultColor, kTransparent);
        dial->addLabel(50, text);
        const auto [first, last] = inkColumns(*dial->makeChart(), 160, 330, 135, 165);
        EXPECT_GE(last, 235) << text;
        EXPECT_LE(last, 238) << text;
    }
    // Outside, the label begins 2 pixels beyond radius 100.
    auto outside = AngularMeter::create(330, 300, 0xFFFFFF);
    outside->setMeter(150, 150, 100, 0, 180);
    outside->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    outside->setLabelPos(false, 0);
    outside->addLabel(50, "~WIDE TEXT");
    const auto [first, last] = inkColumns(*outside->makeChart(), 160, 330, 135, 165);
    EXPECT_GE(first, 252);
    EXPECT_LE(first, 254);
    EXPECT_GT(last, first + 30);
}

TEST(MeterPainting, LinearLabelsKeepTheAutomaticMargins) {
    // Beside the left side a label ends at the body, less its right margin: (8 + 2) / 4 = 2 pixels for the
    // default font of 8. The dial's labels have none.
    auto bar = LinearMeter::create(200, 300, 0xFFFFFF);
    bar->setMeter(100, 50, 20, 200, 4, false);
    bar->addLabel(50, "~8");
    const auto [first, last] = inkColumns(*bar->makeChart(), 60, 100, 140, 160);
    EXPECT_GE(last, 95);
    EXPECT_LE(last, 98);
}

TEST(MeterPainting, LinearBarsAndZonesFillTheBody) {
    auto bar = LinearMeter::create(100, 300, 0xFFFFFF);
    bar->setMeter(40, 20, 20, 200, 4, false);
    bar->setScale(0, 100, 10);
    bar->setMeterColors(kTransparent, kDefaultColor, kTransparent);
    bar->addZone(80, 100, 0xFF0000, nullptr);
    bar->addBar(0, 50, 0x00FF00, 0, 0);
    EXPECT_EQ(pixel(*bar, 50, 30), 0xFF0000u);   // 80 to 100 lies at the top
    EXPECT_EQ(pixel(*bar, 50, 200), 0x00FF00u);  // 0 to 50 at the bottom half
    EXPECT_EQ(pixel(*bar, 50, 100), 0xFFFFFFu);
}

}  // namespace
}  // namespace qlx
