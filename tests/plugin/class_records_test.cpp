// The class records as hosts of each version read them from the plugin: the classes, their order and member counts,
// the methods that older hosts do not get, and the flag words.
#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <span>

#include "host/tables.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

/// The members of one class, of each kind. `methods` holds the constructors too.
struct Counts {
    // The order of these fields is the order of the braces in kClasses: {2, 91, 186, 2, 66} for
    // QlpBaseChartXRV reads as 2 properties, 91 methods, 186 constants, 2 shared properties and 66
    // shared methods. Swapping two fields would still compile and silently change what each row
    // means. The zero defaults let countsOf name just the one field it knows at the start.
    std::size_t properties = 0, methods = 0, constants = 0, sharedProperties = 0, sharedMethods = 0;

    // Compares all fields, including any added later. The addition below and PrintTo list the
    // fields by hand and have to be extended with them.
    bool operator==(const Counts&) const = default;
    Counts& operator+=(const Counts& other) {
        properties += other.properties;
        methods += other.methods;
        constants += other.constants;
        sharedProperties += other.sharedProperties;
        sharedMethods += other.sharedMethods;
        return *this;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts. Without it, a failed comparison would print raw bytes instead of named numbers.
void PrintTo(const Counts& c, std::ostream* out) {
    *out << c.properties << " properties, " << c.methods << " methods, " << c.constants << " constants, "
         << c.sharedProperties << " shared properties, " << c.sharedMethods << " shared methods";
}

// Shared and per-instance members are told apart by the flag on each record; constants have no
// such split, so their number is taken directly from the table.
Counts countsOf(const ClassTable& table) {
    Counts counts{.constants = table.constants.size()};
    // Both branches of the conditional are lvalues of the same type, so the increment lands on the
    // chosen field itself and not on a copy.
    for (const Method& method : table.methods) ++(method.shared ? counts.sharedMethods : counts.methods);
    for (const Property& property : table.properties) ++(property.shared ? counts.sharedProperties : counts.properties);
    return counts;
}

// One expected row of kClasses, compared field by field with the table at the same position in the
// host's list.
struct RegisteredClass {
    const char* name;
    const char* superName;  ///< Empty for a root class.
    // In kClasses this is nonzero for each root class and 0 for each class that names a super
    // class.
    std::size_t dataSize;   ///< As registered: raised to a multiple of 16.
    Counts counts;
};

/// In the order of registration, as a host of version 2020.02 reads them.
constexpr RegisteredClass kClasses[] = {
    {"QlpTreeMapNodeXRV", "", 32, {10, 18, 0, 0, 0}},
    {"QlpTreeMapChartXRV", "QlpBaseChartXRV", 0, {1, 5, 0, 0, 0}},
    {"QlpViewPortControlBaseXRV", "", 48, {18, 10, 0, 0, 0}},
    {"QlpThreeDChartXRV", "QlpBaseChartXRV", 0, {3, 20, 0, 0, 0}},
    {"QlpMLTableXRV", "QlpDrawObjXRV", 0, {0, 18, 0, 0, 0}},
    {"QlpPlotAreaXRV", "", 32, {0, 19, 0, 0, 0}},
    {"QlpScatterLayerXRV", "QlpLineLayerXRV", 0, {0, 0, 0, 0, 0}},
    {"QlpLinearMeterXRV", "QlpBaseMeterXRV", 0, {0, 9, 0, 0, 0}},
    {"QlpBaseChartXRV", "", 224, {2, 91, 186, 2, 66}},
    {"QlpPolarSplineLineLayerXRV", "QlpPolarLineLayerXRV", 0, {0, 1, 0, 0, 0}},
    {"QlpMultiChartXRV", "QlpBaseChartXRV", 0, {0, 6, 0, 0, 0}},
    {"QlpBoxWhiskerLayerXRV", "QlpBaseBoxLayerXRV", 0, {0, 7, 0, 0, 0}},
    {"QlpPolarChartXRV", "QlpBaseChartXRV", 0, {2, 38, 0, 0, 0}},
    {"QlpDataSetXRV", "", 48, {0, 26, 0, 0, 0}},
    {"QlpSectorXRV", "", 32, {0, 16, 0, 0, 0}},
    {"QlpLegendBoxXRV", "QlpTextBoxXRV", 0, {0, 15, 0, 0, 0}},
    {"QlpPolarLineLayerXRV", "QlpPolarLayerXRV", 0, {0, 3, 0, 0, 0}},
    {"QlpViewPortManagerXRV", "", 32, {0, 45, 0, 0, 0}},
    {"QlpBaseMeterXRV", "QlpBaseChartXRV", 0, {0, 21, 0, 0, 0}},
    {"QlpStepLineLayerXRV", "QlpLineLayerXRV", 0, {0, 1, 0, 0, 0}},
    {"QlpAxisXRV", "", 48, {0, 66, 0, 0, 0}},
    {"QlpDrawAreaXRV", "", 48, {2, 136, 0, 0, 0}},
    {"QlpThreeDScatterGroupXRV", "", 48, {0, 16, 0, 0, 0}},
    {"QlpRanTableXRV", "", 32, {0, 10, 0, 0, 0}},
    {"QlpRanSeriesXRV", "", 32, {0, 10, 0, 0, 1}},
    {"QlpPolarLayerXRV", "", 80, {0, 25, 0, 0, 0}},
    {"QlpDrawObjXRV", "", 32, {0, 3, 0, 0, 0}},
    {"QlpMarkXRV", "QlpTextBoxXRV", 0, {0, 6, 0, 0, 0}},
    {"QlpPolarAreaLayerXRV", "QlpPolarLayerXRV", 0, {0, 0, 0, 0, 0}},
    {"QlpTextBoxXRV", "QlpBoxXRV", 0, {0, 13, 0, 0, 0}},
    {"QlpTTFTextXRV", "", 32, {0, 8, 0, 0, 0}},
    {"QlpLayerXRV", "", 160, {0, 58, 0, 0, 0}},
    {"QlpMeterPointerXRV", "QlpDrawObjXRV", 0, {0, 17, 0, 0, 0}},
    {"QlpXYChartXRV", "QlpBaseChartXRV", 0, {4, 118, 0, 0, 0}},
    {"QlpBarLayerXRV", "QlpLayerXRV", 0, {0, 11, 0, 0, 0}},
    {"QlpAngularAxisXRV", "", 32, {0, 14, 0, 0, 0}},
    {"QlpLineXRV", "QlpDrawObjXRV", 0, {0, 4, 0, 0, 0}},
    {"QlpCandleStickLayerXRV", "QlpBaseBoxLayerXRV", 0, {0, 4, 0, 0, 0}},
    {"QlpLineObjXRV", "", 32, {0, 1, 0, 0, 0}},
    {"QlpSplineLayerXRV", "QlpLineLayerXRV", 0, {0, 2, 0, 0, 0}},
    {"QlpPolarVectorLayerXRV", "QlpPolarLayerXRV", 0, {0, 8, 0, 0, 0}},
    {"QlpImageMapHandlerXRV", "", 32, {0, 5, 0, 0, 0}},
    {"QlpFinanceSimulatorXRV", "", 32, {0, 8, 0, 0, 0}},
    {"QlpAngularMeterXRV", "QlpBaseMeterXRV", 0, {0, 40, 0, 0, 0}},
    {"QlpAreaLayerXRV", "QlpLayerXRV", 0, {0, 3, 0, 0, 0}},
    {"QlpInterLineLayerXRV", "QlpLayerXRV", 0, {0, 2, 0, 0, 0}},
    {"QlpPieChartXRV", "QlpBaseChartXRV", 0, {0, 24, 0, 0, 0}},
    {"QlpPolarSplineAreaLayerXRV", "QlpPolarAreaLayerXRV", 0, {0, 1, 0, 0, 0}},
    {"QlpBoxXRV", "QlpDrawObjXRV", 0, {0, 11, 0, 0, 0}},
    {"QlpTrendLayerXRV", "QlpLayerXRV", 0, {0, 12, 0, 0, 0}},
    {"QlpLineLayerXRV", "QlpLayerXRV", 0, {0, 7, 0, 0, 0}},
    {"QlpArrayXRV", "", 32, {0, 71, 0, 0, 0}},
    {"QlpVectorLayerXRV", "QlpLayerXRV", 0, {0, 8, 0, 0, 0}},
    {"QlpBaseBoxLayerXRV", "QlpLayerXRV", 0, {0, 5, 0, 0, 0}},
    {"QlpHLOCLayerXRV", "QlpBaseBoxLayerXRV", 0, {0, 2, 0, 0, 0}},
    {"QlpRadialAxisXRV", "QlpAxisXRV", 0, {0, 0, 0, 0, 0}},
    {"QlpThreeDScatterChartXRV", "QlpThreeDChartXRV", 0, {0, 4, 0, 0, 0}},
    {"QlpNotInitialzedExceptionXRV", "RuntimeException", 0, {0, 0, 0, 0, 0}},
    {"QlpPyramidChartXRV", "QlpBaseChartXRV", 0, {0, 26, 0, 0, 0}},
    {"QlpSurfaceChartXRV", "QlpThreeDChartXRV", 0, {0, 27, 0, 0, 0}},
    {"QlpPyramidLayerXRV", "", 32, {0, 17, 0, 0, 0}},
    {"QlpContourLayerXRV", "QlpLayerXRV", 0, {0, 17, 0, 0, 0}},
    {"QlpColorAxisXRV", "QlpAxisXRV", 0, {0, 19, 0, 0, 0}},
    {"QlpFinanceChartXRV", "QlpMultiChartXRV", 0, {0, 141, 0, 0, 0}},
    {"QlpMultiPagePDFXRV", "", 48, {0, 6, 0, 0, 0}},
    {"QlpDiscreteHeatMapLayerXRV", "QlpLayerXRV", 0, {0, 4, 0, 0, 0}},
    {"QlpDataAcceleratorXRV", "", 32, {0, 7, 0, 0, 0}},
};

/// The methods that a host below `since` does not get: the last `count` of the class's table, which begin with these.
struct Trim {
    // The bound is exclusive: a host of exactly this version gets the methods, one just below it
    // does not.
    double since;
    const char* className;
    // May be larger than the number of declarations in `first`, as for QlpXYChartXRV with 14
    // against 8, but never smaller, because the tests slice `first.size()` entries out of the cut
    // ones.
    std::size_t count;
    Strings first;
};

// Each class appears once here. Below 2019.02 a host misses 1 + 8 + 14 = 23 methods, and below
// 2012.0 two more, 25 in all. The order of the declarations matters, since they are compared one
// by one with the end of the class's table.
const Trim kTrims[] = {
    {2012.0,
     "QlpAngularMeterXRV",
     2,
     {"addPointer(value as double, fillColor as color, edgeColor as color = &cFFFFFFFF, pointerType as integer = 6) as QlpMeterPointerXRV",
      "addScaleBackground(bgRadius as integer, fillColor as color, edgeWidth as integer = 0, edgeColor as color = &cFFFFFFFF, scaleRadius as integer = -2147483647)"}},
    {2019.02, "QlpLayerXRV", 1, {"setXData(dates() as dateTime)"}},
    {2019.02,
     "QlpPolarChartXRV",
     8,
     {"addSplineLineLayer(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as QlpPolarSplineLineLayerXRV",
      "addSplineLineLayer(dates() as dateTime, colorvalue as color, name as string = \"\") as QlpPolarSplineLineLayerXRV",
      "addSplineAreaLayer(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as QlpPolarSplineAreaLayerXRV",
      "addSplineAreaLayer(dates() as dateTime, colorvalue as color, name as string = \"\") as QlpPolarSplineAreaLayerXRV",
      "addAreaLayer(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as QlpPolarAreaLayerXRV",
      "addAreaLayer(dates() as dateTime, colorvalue as color, name as string = \"\") as QlpPolarAreaLayerXRV",
      "addLineLayer(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as QlpPolarLineLayerXRV",
      "addLineLayer(dates() as dateTime, colorvalue as color, name as string = \"\") as QlpPolarLineLayerXRV"}},
    // The first eight of fourteen: the six scatter layers of DateTime arrays follow.
    {2019.02,
     "QlpXYChartXRV",
     14,
     {"addTrendLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
      "addTrendLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
      "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
      "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
      "addAreaLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
      "addAreaLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
      "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
      "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV"}},
};

// Adds to the host fixture a snapshot of the method declarations that can be compared across
// restarts with different host versions.
class ClassRecords : public HostTest {
protected:
    /// The declarations of each class's methods, shared ones last, in the order of their records.
    std::map<std::string, Strings> methodsByClass() const {
        // Keyed by class name, so the order of the classes is lost; only the order of methods
        // within a class is kept. The strings are returned by value, which lets a test hold the
        // result of one host while it starts the next.
        std::map<std::string, Strings> methods;
        for (const ClassTable* table : host.classes()) {
            // An entry comes into being with the first method, so a class without methods, such as
            // QlpScatterLayerXRV, has no key in the map.
            for (const Method& method : table->methods) methods[table->name].push_back(method.declaration);
        }
        return methods;
    }
};

TEST_F(ClassRecords, AHostOf2020_02ReadsEveryClassInOrderWithItsMembers) {
    // This version is not below any `since` in kTrims, so the counts in kClasses include the
    // trimmed methods: the 40 of QlpAngularMeterXRV contain the two that hosts before 2012.0 miss.
    restart({.version = 2020.02});
    // Has to be an ASSERT: the loop indexes both lists with the same counter, and a shorter host
    // list would be read past its end.
    ASSERT_EQ(host.classes().size(), std::size(kClasses));
    Counts total;
    for (std::size_t i = 0; i < std::size(kClasses); ++i) {
        const ClassTable& table = *host.classes()[i];
        const RegisteredClass& expected = kClasses[i];
        // The position, counted from 1, goes into the message because a name mismatch usually
        // means that the order shifted. The later checks can name the expected class instead.
        EXPECT_EQ(table.name, expected.name) << "class " << i + 1;
        EXPECT_EQ(table.superName, expected.superName) << expected.name;
        EXPECT_EQ(table.dataSize, expected.dataSize) << expected.name;
        EXPECT_EQ(countsOf(table), expected.counts) << expected.name;
        total += countsOf(table);
    }
    // Once each row matches, this pins the rows themselves, so a changed count in kClasses needs
    // the same change here. The properties, for instance, add up as 10 + 1 + 18 + 3 + 2 + 2 + 2 +
    // 4 = 42. The parentheses around the expected value keep the preprocessor from splitting its
    // braces at the commas.
    EXPECT_EQ(
        total,
        (Counts{.properties = 42, .methods = 1366, .constants = 186, .sharedProperties = 2, .sharedMethods = 67}));
}

TEST_F(ClassRecords, OlderHostsGetTheSameTablesLessTheirTrims) {
    restart({.version = 2020.02});
    // Taken before the loop restarts the host; it is the full list from which each older host's
    // list is derived.
    const std::map<std::string, Strings> newest = methodsByClass();
    struct Case {
        double version;
        Strings withheld;
    };
    // The versions sit on and just under the bounds: 2019.02 loses nothing, 2019.01 and 2012.0
    // lose 23 methods, 2011.9 loses 25. The last host is newer than all bounds but withholds
    // REALGetRBVersion, and is expected to lose the same 25.
    const Case cases[] = {{2019.02, {}}, {2019.01, {}}, {2012.0, {}}, {2011.9, {}}, {2025.01, {"REALGetRBVersion"}}};
    for (const auto& [version, withheld] : cases) {
        restart({.version = version, .withheld = withheld});
        // A host that withholds the function is expected to be treated as version 0, which is
        // below every `since`, whatever version it was started with. The trace then shows 0 for
        // that case.
        const double hostVersion = withheld.empty() ? version : 0;
        SCOPED_TRACE(hostVersion);
        for (const auto& [className, methods] : methodsByClass()) {
            // Summed over all matching trims, so a class could be given a second trim with another
            // version without a change to this loop.
            std::size_t cut = 0;
            for (const Trim& trim : kTrims) {
                if (trim.className == className && hostVersion < trim.since) cut += trim.count;
            }
            // Throws if an older host offers methods on a class that has none on the newest, which
            // fails the test as well.
            const Strings& all = newest.at(className);
            // Guards the iterator arithmetic below: a cut longer than the list would step before
            // its beginning.
            ASSERT_GE(all.size(), cut) << className;
            // Compares with the newest list less its tail, so order counts as well as content. At
            // 2019.01, QlpXYChartXRV must offer exactly the first 118 - 14 = 104 declarations.
            EXPECT_THAT(methods, ElementsAreArray(all.begin(), all.end() - cut)) << className;
        }
    }
}

// Checks on the newest host that the tail of each table holds the methods kTrims names. The test
// of older hosts checks only how many are cut, not which ones they are.
TEST_F(ClassRecords, TheTrimmedMethodsStandLastInTheirOrder) {
    restart({.version = 2020.02});
    const std::map<std::string, Strings> newest = methodsByClass();
    for (const Trim& trim : kTrims) {
        const Strings& methods = newest.at(trim.className);
        ASSERT_GE(methods.size(), trim.count) << trim.className;
        const Strings cut(methods.end() - trim.count, methods.end());
        EXPECT_THAT(Strings(cut.begin(), cut.begin() + trim.first.size()), ElementsAreArray(trim.first))
            << trim.className;
        // Runs only where `count` exceeds the listed declarations, which is for the six remaining
        // methods of QlpXYChartXRV.
        for (auto scatter = cut.begin() + trim.first.size(); scatter != cut.end(); ++scatter) {
            EXPECT_THAT(*scatter, StartsWith("addScatterLayer(x"));
            // The search is case-sensitive, and the comma requires that another parameter follows
            // the DateTime one.
            EXPECT_NE(scatter->find(" as DateTime,"), std::string::npos) << *scatter;
        }
    }
}

/// A method that takes an array of the host's `Date` class.
bool takesDates(const std::string& declaration) {
    // Declarations spell types in mixed case, so the text is lowered before the search.
    const std::string text = lowerCase(declaration);
    // The character after "date" is what keeps DateTime out: "dates() as dateTime)" has a "t"
    // there. The "()" limits the match to arrays.
    return text.find("() as date,") != text.npos || text.find("() as date)") != text.npos;
}

/// The polar chart's last two methods carry the flags of the `Date` overloads too.
bool isPolarDateTimeLineLayer(const std::string& className, const std::string& declaration) {
    // Matches both overloads, with an integer and with a color. The spline and area variants begin
    // with other names and do not match.
    return className == "QlpPolarChartXRV" && declaration.starts_with("addLineLayer(dates() as dateTime");
}

// Class and complete declaration must both match, including case: the list has "as Picture" in
// some entries and "as picture" in others.
bool isPictureMethod(const std::string& className, const std::string& declaration) {
    const std::pair<std::string_view, std::string_view> methods[] = {
        {"QlpDataSetXRV", "setDataSymbol(pic as Picture)"},
        {"QlpPolarLayerXRV", "setDataSymbol(pic as Picture)"},
        {"QlpThreeDScatterGroupXRV", "setDataSymbol(pic as Picture)"},
        {"QlpDrawAreaXRV", "outPicture as picture"},
        {"QlpBaseChartXRV", "patternColor(pic as picture, startX as integer = 0, startY as integer = 0) as integer"},
        {"QlpBaseChartXRV", "makeChartPicture as picture"}};
    // The views refer to the caller's strings, which outlive the call.
    return std::ranges::count(methods, std::pair<std::string_view, std::string_view>(className, declaration)) > 0;
}

// Says whether the class's parameterless constructor is expected to carry 0x84 instead of 4. A
// class outside the list may still have such a constructor, with the plain flags.
bool hasEmptyConstructor(const std::string& className) {
    const std::string classes[] = {
        "QlpTreeMapNodeXRV", "QlpPyramidLayerXRV", "QlpDataSetXRV", "QlpPolarLayerXRV",
        "QlpTTFTextXRV",     "QlpBaseChartXRV",    "QlpLineObjXRV", "QlpThreeDScatterGroupXRV",
        "QlpAngularAxisXRV", "QlpLayerXRV",        "QlpBoxXRV",     "QlpDrawObjXRV",
        "QlpPlotAreaXRV",    "QlpAxisXRV",         "QlpSectorXRV",  "QlpThreeDChartXRV"};
    return std::ranges::count(classes, className) > 0;
}

TEST_F(ClassRecords, FlagWordsFollowTheHostVersion) {
    struct Case {
        double version;
        // The flag words expected on the methods that takesDates and isPictureMethod select.
        std::uint32_t dates, pictures;
        std::size_t dateMethods;
    };
    // The date flags change between 2020.01 and 2020.02, the picture flags between 2010.028 and
    // 2010.029. The number of Date methods stays at 23 even on the oldest host, because the trims
    // take away DateTime overloads only among the methods with date arrays.
    const Case cases[] = {
        {2020.02, 0x308, 4, 23}, {2020.01, 4, 4, 23}, {2019.01, 4, 4, 23}, {2010.029, 4, 4, 23}, {2010.028, 4, 0, 23}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.version);
        restart({.version = expected.version});
        std::size_t dateMethods = 0, pictureMethods = 0, emptyConstructors = 0;
        for (const ClassTable* table : host.classes()) {
            EXPECT_EQ(table->flags, 4u) << table->name;
            for (const Method& method : table->methods) {
                // Skipped before any counting: takesDates rejects these two, so they would be
                // expected to have 4, while a 2020.02 host reads 0x308.
                if (isPolarDateTimeLineLayer(table->name, method.declaration)) continue;  // a test of their own
                std::uint32_t flags = 4;
                if (takesDates(method.declaration)) {
                    flags = expected.dates;
                    ++dateMethods;
                } else if (isPictureMethod(table->name, method.declaration)) {
                    flags = expected.pictures;
                    ++pictureMethods;
                } else if (method.declaration == "Constructor" && hasEmptyConstructor(table->name)) {
                    flags = 0x84;
                    ++emptyConstructors;
                }
                EXPECT_EQ(method.flags, flags) << table->name << "." << method.declaration;
            }
            for (const Property& property : table->properties) {
                // 0x26 is the usual 6 with 0x20 added; no other property may differ from 6.
                EXPECT_EQ(property.flags, property.name == "Debugging" ? 0x26u : 6u)
                    << table->name << "." << property.name;
            }
        }
        // These totals catch a declaration that was respelled and no longer matches its helper. It
        // would fall back to the expected 4, which is also the right value on several of the
        // hosts, and the flag check alone would pass.
        EXPECT_EQ(dateMethods, expected.dateMethods);
        EXPECT_EQ(pictureMethods, 6u);
        EXPECT_EQ(emptyConstructors, 16u);
    }
}

TEST_F(ClassRecords, ThePolarChartsDateTimeLineLayersCarryTheDateFlags) {
    // 2019.02 is the lowest usable version here: below it the two methods are trimmed and others
    // would stand last.
    const std::pair<double, std::uint32_t> cases[] = {{2020.02, 0x308}, {2020.01, 4}, {2019.02, 4}};
    for (const auto& [version, flags] : cases) {
        restart({.version = version});
        const std::vector<Method>& methods = host.classNamed("QlpPolarChartXRV").methods;
        // Taking the last two elements of a span that has fewer is undefined, so the test has to
        // stop here.
        ASSERT_GE(methods.size(), 2u);
        for (const Method& method : std::span(methods).last(2)) {
            EXPECT_TRUE(isPolarDateTimeLineLayer("QlpPolarChartXRV", method.declaration)) << method.declaration;
            EXPECT_EQ(method.flags, flags) << version << " " << method.declaration;
        }
    }
}

// Uses the host as the fixture starts it, without choosing a version.
TEST_F(ClassRecords, OnlyDebuggingIsHiddenAndOnlyEnableVectorOutputIsDeprecated) {
    std::vector<std::string> marked;
    for (const ClassTable* table : host.classes()) {
        for (const Method& method : table->methods) {
            for (const std::string& attribute : method.attributes) {
                marked.push_back(table->name + "." + method.declaration + " " + attribute);
            }
        }
        for (const Property& property : table->properties) {
            for (const std::string& attribute : property.attributes) {
                marked.push_back(table->name + "." + property.name + " " + attribute);
            }
        }
    }
    // The match is exact in content and order, so an attribute on any other member fails the test.
    // The order follows the loops: classes as registered, and within a class methods before
    // properties.
    EXPECT_THAT(marked, ElementsAre("QlpBaseChartXRV.enableVectorOutput Deprecated", "QlpBaseChartXRV.Debugging Hidden",
                                    "QlpDrawAreaXRV.enableVectorOutput Deprecated"));
}

}  // namespace
}  // namespace qlx::test
