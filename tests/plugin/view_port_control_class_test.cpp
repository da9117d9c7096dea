#include <gmock/gmock.h>

#include "host/tables.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class ViewPortControlClass : public HostTest, public testing::WithParamInterface<double> {};

/// A value of the property's type that no new control holds.
Value sampleFor(const Property& property, const Value& now, const Host& host) {
    const std::string type = lowerCase(property.type);
    if (type == "boolean") return !now.asBoolean();
    if (type == "integer") return now.asInteger() + 7;
    if (type == "color") return Color{0x00123456};
    if (type == "qlpbasechartxrv") return host.create("QlpXYChartXRV", 200, 100);
    return host.create("QlpViewPortManagerXRV");
}

// The host calls each setter with the property record's param word between the object and the value: a setter that
// took the param word for the value would store 0, false, black or an object that is no object.
TEST_P(ViewPortControlClass, EveryPropertyReadsBackWhatWasSet) {
    host.shared().set("ScaleFactor", GetParam());
    const Value control = host.create("QlpViewPortControlBaseXRV");
    int settable = 0;
    for (const Property& property : host.classNamed("QlpViewPortControlBaseXRV").properties) {
        if (!property.setter) continue;
        ++settable;
        const Value value = sampleFor(property, host.read(property, control), host);
        host.write(property, control, value);
        EXPECT_TRUE(host.read(property, control).is(value)) << property.name;
    }
    EXPECT_EQ(settable, 14);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, ViewPortControlClass, testing::Values(1.0, 2.0));

class ViewPortControlChart : public HostTest {};

// A nil chart is refused before the control itself is checked; a chart without an engine object passes as none.
TEST_F(ViewPortControlChart, RefusesNilBeforeItChecksTheControl) {
    const Value chart = host.create("QlpXYChartXRV", 200, 100);
    const Value control = host.create("QlpViewPortControlBaseXRV");
    control.set("Chart", chart);
    for (const Value& target : {control, host.instantiate("QlpViewPortControlBaseXRV")}) {
        host.startTrace();
        EXPECT_EQ(raisedBy([&] { target.set("Chart", nullptr); }), "NilObjectException: Chart is nil.");
        const Strings trace = host.stopTrace();
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.front(), "value is nil");
        EXPECT_THAT(trace, testing::Not(testing::Contains(testing::StartsWith("handle"))));
    }
    EXPECT_TRUE(control.get("Chart").is(chart));

    EXPECT_EQ(raisedBy([&] { host.instantiate("QlpViewPortControlBaseXRV").set("Chart", chart); }), kNotInitialized);
    const Value bare = host.instantiate("QlpXYChartXRV");
    EXPECT_EQ(raisedBy([&] { control.set("Chart", bare); }), "");
    EXPECT_TRUE(control.get("Chart").is(bare));
}

}  // namespace
}  // namespace qlx::test
