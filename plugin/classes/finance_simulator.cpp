// QlpFinanceSimulatorXRV: a simulated price history.
#include "abc/finance_simulator.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::FinanceSimulator;

// Both constructors go through this one body: make_unique picks the FinanceSimulator constructor
// by the type of `Seed`, so the integer and the text form need no code of their own. The caller
// becomes the sole owner of the object; the times and the resolution pass through unchanged.
template <class Seed>
std::unique_ptr<FinanceSimulator> create(Seed seed, double startTime, double endTime, int resolution) {
    return std::make_unique<FinanceSimulator>(seed, startTime, endTime, resolution);
}

// Each row joins a script signature, written as text, to a C++ callable. The text and the callable
// list their parameters in the same order, so a change to one needs the same change in the other.
void declare(ClassBuilder<FinanceSimulator>& c) {
    // 9:30 to 16:00 is 23400 seconds, so a `resolution` of 300 splits a trading day into 78
    // intervals, while 86400 already counts as a day and leaves one bar for each weekday.
    c.constructor<"Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)">(
        create<int>,
        tag("FinanceSimulatorConstructor") |
            doc("Creates a simulated price history from `startTime` to `endTime` (chart times), one bar every "
                "`resolution` seconds: within trading hours, 9:30 to 16:00 on weekdays, below a day; on "
                "weekdays at 9:30 for days; on Mondays for weeks; on the 1st for months (2592000 or more). "
                "Prices start at 1000; the same seed and the same calls give the same values on every "
                "platform."));
    c.constructor<"Constructor(seed as string, startTime as double, endTime as double, resolution as integer)">(
        create<TextOrNil>,
        tag("FinanceSimulatorConstructor2") |
            doc("Creates a simulated price history as the constructor with an integer seed does, seeded from "
                "the text `seed`."));
    // The result is a copy, so changes made to it do not reach the simulator; a script has to test
    // for Nil before using it.
    c.method<"getTimeStamps as QlpArrayXRV">(
        &FinanceSimulator::getTimeStamps,
        doc("Returns a copy of the time stamps, chart times, as an array calculator; Nil when there are "
            "none."));
    c.method<"getHighData as QlpArrayXRV">(
        &FinanceSimulator::getHighData,
        doc("Returns a copy of the high prices as an array calculator; Nil when there are none."));
    c.method<"getLowData as QlpArrayXRV">(
        &FinanceSimulator::getLowData,
        doc("Returns a copy of the low prices as an array calculator; Nil when there are none."));
    c.method<"getOpenData as QlpArrayXRV">(
        &FinanceSimulator::getOpenData,
        doc("Returns a copy of the opening prices as an array calculator; Nil when there are none."));
    c.method<"getCloseData as QlpArrayXRV">(
        &FinanceSimulator::getCloseData,
        doc("Returns a copy of the closing prices as an array calculator; Nil when there are none."));
    c.method<"getVolData as QlpArrayXRV">(
        &FinanceSimulator::getVolData,
        doc("Returns a copy of the volumes, 500000 to 2500000, as an array calculator; Nil when there are "
            "none."));
}

// Nothing else in the file refers to `declare`: constructing this object during static
// initialisation is what hands the rows to the runtime.
const HostClass kClass("QlpFinanceSimulatorXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
