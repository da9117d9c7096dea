/*
 * Restarts the plug-in under simulated hosts of different versions and checks what it announces
 * and registers: the record version, the order and sizes of the class tables, the flags of
 * methods, and a few properties and constants. The tests read the tables the host was handed, so
 * any check that depends on the version must follow a restart with that version.
 */
#include <gmock/gmock.h>

#include "host/tables.h"
#include "tests/plugin/probe_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::ElementsAre;

class StartUp : public ProbeTest {
protected:
    // The first method whose declaration starts with the text decides. An empty result means that
    // no such method is registered, which differs from a method registered with flags 0.
    std::optional<std::uint32_t> flagsOf(const char* className, const std::string& declarationStart) {
        for (const Method& method : host.classNamed(className).methods) {
            if (method.declaration.starts_with(declarationStart)) return method.flags;
        }
        return std::nullopt;
    }
};

TEST_F(StartUp, AnnouncesTheRecordVersionOfTheHost) {
    // Neighbouring rows straddle a step: 2013.04 gives 13, while 2013.039, just below it, gives
    // 12.
    const std::pair<double, unsigned> cases[] = {
        {2013.04, 13}, {2013.039, 12}, {2013.0, 11}, {2012.0, 10}, {2011.9, 9}};
    for (const auto& [version, announced] : cases) {
        restart({.version = version});
        EXPECT_EQ(host.announcedVersion(), announced) << version;
        EXPECT_EQ(host.classes().back()->recordVersion, announced);
    }
    // Without this entry point the expected number is 9, the same as for host 2011.9.
    restart({.withheld = {"REALGetRBVersion"}});
    EXPECT_EQ(host.announcedVersion(), 9u);
}

TEST_F(StartUp, RegistersAllClassesInOrder) {
    // Stops the test on a wrong count, as front() and back() have no element to return when the
    // list is empty.
    ASSERT_EQ(host.classes().size(), 67u);
    EXPECT_EQ(host.classes().front()->name, "QlpTreeMapNodeXRV");
    EXPECT_EQ(host.classes().back()->name, "QlpDataAcceleratorXRV");
    EXPECT_EQ(host.classNamed("QlpAxisXRV").dataSize, 48u);
    EXPECT_EQ(host.classNamed("QlpLayerXRV").dataSize, 160u);
    EXPECT_EQ(host.classNamed("QlpXYChartXRV").dataSize, 0u);
    for (const ClassTable* table : host.classes()) {
        EXPECT_EQ(table->flags, 4u);
        // A record destructor is expected exactly where a class names no super class,
        // QlpBaseChartXRV excepted.
        EXPECT_EQ(table->recordDestructor != nullptr, table->superName.empty() && table->name != "QlpBaseChartXRV");
    }
}

TEST_F(StartUp, AdaptsMethodsAndFlagsToTheHost) {
    struct Case {
        double version;
        // An empty value means the method must not be registered under that version.
        std::optional<std::uint32_t> date, dateTime, picture, alphaLiteral;
    };
    // Only the changed column differs between close versions: dateTime is there at 2019.02 and
    // gone at 2019.01, and picture falls from 4 to 0 between 2010.029 and 2010.028.
    const Case cases[] = {{2020.02, 0x308, 4, 4, 4}, {2020.01, 4, 4, 4, 4}, {2019.02, 4, 4, 4, 4},
                          {2019.01, 4, {}, 4, 4},    {2012.0, 4, {}, 4, 4}, {2010.029, 4, {}, 4, {}},
                          {2010.028, 4, {}, 0, {}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.version);
        restart({.version = expected.version});
        EXPECT_EQ(flagsOf("QlpBaseChartXRV", "doubles(a() as date)"), expected.date);
        EXPECT_EQ(flagsOf("QlpBaseChartXRV", "doubles(a() as dateTime)"), expected.dateTime);
        EXPECT_EQ(flagsOf("QlpBaseChartXRV", "decode"), expected.picture);
        EXPECT_EQ(flagsOf("QlpTextBoxXRV", "setWidth(w as integer, c"), expected.alphaLiteral);
        EXPECT_EQ(flagsOf("QlpAxisXRV", "Constructor"), 0x84u);
    }
}

TEST_F(StartUp, DescribesPropertiesAttributesAndConstants) {
    const Property& debugging = host.classNamed("QlpBaseChartXRV").properties.back();
    EXPECT_EQ(debugging.name + " as " + debugging.type, "Debugging as Boolean");
    EXPECT_EQ(debugging.flags, 0x26u);
    EXPECT_THAT(debugging.attributes, ElementsAre("Hidden"));
    // Declared first, but moved behind all that every host can read.
    EXPECT_THAT(host.classNamed("QlpTextBoxXRV").methods.back().attributes, ElementsAre("Deprecated"));
    EXPECT_EQ(host.constant("kTransparent"), 0xFF000000);
}

}  // namespace
}  // namespace qlx::test
