// The host classes, in the order of their registration. Their members are declared in plugin/classes/.
#include <algorithm>
#include <stdexcept>

#include "engine/base/process_wide.h"
#include "plugin/runtime/class_data.h"
#include "plugin/runtime/class_info.h"

namespace qlx::plugin {
namespace {

// One row of `kClasses`. `buildList` copies the first three fields to the `ClassInfo` at the same
// index; `chosenByType` is not copied, but puts the class in its superclass's `subclassesByType`.
struct ListedClass {
    const char* name;
    const char* superName;
    // In bytes. Zero in a subclass, whose block is the one of the class that `ClassInfo::line`
    // names.
    std::size_t dataSize;
    bool chosenByType;
};

/// A class with a data block, which its subclasses share.
constexpr ListedClass root(const char* name, std::size_t dataSize) {
    // At least 32, the size of `ClassData`, which starts every block. What goes beyond it is room
    // for slots: 48 leaves 16 bytes.
    return {name, nullptr, dataSize, false};
}

// The superclass may stand further down the table, or outside it, as `RuntimeException` does.
constexpr ListedClass subclass(const char* name, const char* superName) {
    return {name, superName, 0, false};
}

/// A subclass that a member declared to return its superclass returns, when the wrapper is of this type.
constexpr ListedClass subclassByType(const char* name, const char* superName) {
    // Here the superclass must be in the table, because `buildList` writes to its entry.
    return {name, superName, 0, true};
}

// A row's index also picks its `construct` and `destroy`. Among subclasses of one class that are
// chosen by type, the order is that of the tests in `mostSpecificClass`, where the first fit wins.
constexpr ListedClass kClasses[] = {
    root("QlpTreeMapNodeXRV", 32),
    subclass("QlpTreeMapChartXRV", "QlpBaseChartXRV"),
    root("QlpViewPortControlBaseXRV", 48),
    subclassByType("QlpThreeDChartXRV", "QlpBaseChartXRV"),
    subclass("QlpMLTableXRV", "QlpDrawObjXRV"),
    root("QlpPlotAreaXRV", 32),
    subclass("QlpScatterLayerXRV", "QlpLineLayerXRV"),
    subclassByType("QlpLinearMeterXRV", "QlpBaseMeterXRV"),
    root("QlpBaseChartXRV", 224),
    subclass("QlpPolarSplineLineLayerXRV", "QlpPolarLineLayerXRV"),
    subclassByType("QlpMultiChartXRV", "QlpBaseChartXRV"),
    subclassByType("QlpBoxWhiskerLayerXRV", "QlpBaseBoxLayerXRV"),
    subclassByType("QlpPolarChartXRV", "QlpBaseChartXRV"),
    root("QlpDataSetXRV", 48),
    root("QlpSectorXRV", 32),
    subclass("QlpLegendBoxXRV", "QlpTextBoxXRV"),
    subclass("QlpPolarLineLayerXRV", "QlpPolarLayerXRV"),
    root("QlpViewPortManagerXRV", 32),
    subclassByType("QlpBaseMeterXRV", "QlpBaseChartXRV"),
    subclassByType("QlpStepLineLayerXRV", "QlpLineLayerXRV"),
    root("QlpAxisXRV", 40),
    root("QlpDrawAreaXRV", 48),
    root("QlpThreeDScatterGroupXRV", 40),
    root("QlpRanTableXRV", 32),
    root("QlpRanSeriesXRV", 32),
    root("QlpPolarLayerXRV", 80),
    root("QlpDrawObjXRV", 32),
    subclass("QlpMarkXRV", "QlpTextBoxXRV"),
    subclass("QlpPolarAreaLayerXRV", "QlpPolarLayerXRV"),
    subclass("QlpTextBoxXRV", "QlpBoxXRV"),
    root("QlpTTFTextXRV", 32),
    root("QlpLayerXRV", 152),
    subclass("QlpMeterPointerXRV", "QlpDrawObjXRV"),
    subclassByType("QlpXYChartXRV", "QlpBaseChartXRV"),
    subclassByType("QlpBarLayerXRV", "QlpLayerXRV"),
    root("QlpAngularAxisXRV", 32),
    subclass("QlpLineXRV", "QlpDrawObjXRV"),
    subclassByType("QlpCandleStickLayerXRV", "QlpBaseBoxLayerXRV"),
    root("QlpLineObjXRV", 32),
    subclassByType("QlpSplineLayerXRV", "QlpLineLayerXRV"),
    subclass("QlpPolarVectorLayerXRV", "QlpPolarLayerXRV"),
    root("QlpImageMapHandlerXRV", 32),
    root("QlpFinanceSimulatorXRV", 32),
    subclassByType("QlpAngularMeterXRV", "QlpBaseMeterXRV"),
    subclassByType("QlpAreaLayerXRV", "QlpLayerXRV"),
    subclassByType("QlpInterLineLayerXRV", "QlpLayerXRV"),
    subclassByType("QlpPieChartXRV", "QlpBaseChartXRV"),
    subclass("QlpPolarSplineAreaLayerXRV", "QlpPolarAreaLayerXRV"),
    subclass("QlpBoxXRV", "QlpDrawObjXRV"),
    subclassByType("QlpTrendLayerXRV", "QlpLayerXRV"),
    subclassByType("QlpLineLayerXRV", "QlpLayerXRV"),
    root("QlpArrayXRV", 32),
    subclassByType("QlpVectorLayerXRV", "QlpLayerXRV"),
    subclassByType("QlpBaseBoxLayerXRV", "QlpLayerXRV"),
    subclassByType("QlpHLOCLayerXRV", "QlpBaseBoxLayerXRV"),
    subclass("QlpRadialAxisXRV", "QlpAxisXRV"),
    subclassByType("QlpThreeDScatterChartXRV", "QlpThreeDChartXRV"),
    subclass("QlpNotInitialzedExceptionXRV", "RuntimeException"),
    subclassByType("QlpPyramidChartXRV", "QlpBaseChartXRV"),
    subclassByType("QlpSurfaceChartXRV", "QlpThreeDChartXRV"),
    root("QlpPyramidLayerXRV", 32),
    subclassByType("QlpContourLayerXRV", "QlpLayerXRV"),
    subclass("QlpColorAxisXRV", "QlpAxisXRV"),
    subclassByType("QlpFinanceChartXRV", "QlpMultiChartXRV"),
    root("QlpMultiPagePDFXRV", 40),
    subclass("QlpDiscreteHeatMapLayerXRV", "QlpLayerXRV"),
    root("QlpDataAcceleratorXRV", 32),
};

// The host passes no context to a record's constructor and destructor, so each class has its own.
template <std::size_t Index>
void construct(HostObject object) {
    // Only traces. The object has no binding yet, and counts as not initialised until `bind` gives
    // it one.
    DebugTrace(classList()[Index].constructorTag, object);
}

// Pairs the bare host object with its class entry, through which `destroyObject` reaches the tags
// of the line.
template <std::size_t Index>
void destroy(HostObject object) {
    destroyObject(AnyObject(object, classList()[Index]));
}

// `Index` must run over the rows of `kClasses` in order. The functions are only stored here, not
// called, so `classList` is not entered while its list is still being built.
template <std::size_t... Index>
void assignLifetimeFunctions(std::span<ClassInfo> classes, std::index_sequence<Index...>) {
    ((classes[Index].construct = construct<Index>, classes[Index].destroy = destroy<Index>), ...);
}

// Takes the list as a parameter because `buildList` calls it before `classList` has anything to
// return. Null for a null name or one that is not listed.
ClassInfo* find(std::span<ClassInfo> classes, const char* name) {
    if (!name) return nullptr;
    // As a `string_view`, the name is compared by its text and not by its address.
    const auto found = std::ranges::find(classes, std::string_view(name), &ClassInfo::name);
    return found == classes.end() ? nullptr : &*found;
}

std::vector<ClassInfo> buildList() {
    // Made at full size and never grown: `line` and `subclassesByType` point at elements, and a
    // reallocation would leave them dangling.
    std::vector<ClassInfo> classes(std::size(kClasses));
    assignLifetimeFunctions(classes, std::make_index_sequence<std::size(kClasses)>());
    // All names are set before the next loop searches them, since a superclass may come later:
    // `QlpTreeMapChartXRV` precedes `QlpBaseChartXRV`.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        classes[i].name = kClasses[i].name;
        classes[i].superName = kClasses[i].superName;
        classes[i].dataSize = kClasses[i].dataSize;
    }
    for (std::size_t i = 0; i < classes.size(); ++i) {
        ClassInfo& info = classes[i];
        // The last class found on the way up stays in `line`. From `QlpAngularMeterXRV` the walk
        // passes `QlpBaseMeterXRV` and ends at `QlpBaseChartXRV`, with its 224 bytes.
        // `QlpNotInitialzedExceptionXRV` is its own line, as its superclass is not listed. A
        // circle of superclasses would never end.
        for (const ClassInfo* level = &info; level; level = find(classes, level->superName)) info.line = level;
        // Entered with the direct superclass only, as `mostSpecificClass` descends level by level:
        // `QlpSurfaceChartXRV` is reached from `QlpBaseChartXRV` through `QlpThreeDChartXRV`.
        if (kClasses[i].chosenByType) find(classes, info.superName)->subclassesByType.push_back(&info);
    }
    return classes;
}

}  // namespace

// The first call builds the list, and later calls return the same entries, so what is declared
// into one is seen by all.
std::span<ClassInfo> classList() {
    // Never destroyed: the host may read the records and destroy objects until the process ends.
    static auto& classes = processWide<std::vector<ClassInfo>>(buildList());
    return classes;
}

// The entry can be changed through the result. Case counts in the name.
ClassInfo& classNamed(std::string_view name) {
    for (ClassInfo& info : classList()) {
        if (info.name == name) return info;
    }
    // Also reached for `RuntimeException`, which the table names only as a superclass.
    throw std::logic_error("unknown host class " + std::string(name));
}

}  // namespace qlx::plugin
