// QlpFinanceSimulatorXRV: a simulated price history.
#include "abc/finance_simulator.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::FinanceSimulator;

template <class Seed>
std::unique_ptr<FinanceSimulator> create(Seed seed, double startTime, double endTime, int resolution) {
    return std::make_unique<FinanceSimulator>(seed, startTime, endTime, resolution);
}

void declare(ClassBuilder<FinanceSimulator>& c) {
    c.constructor<"Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)">(
        create<int>, tag("FinanceSimulatorConstructor"));
    c.constructor<"Constructor(seed as string, startTime as double, endTime as double, resolution as integer)">(
        create<TextOrNil>, tag("FinanceSimulatorConstructor2"));
    c.method<"getTimeStamps as QlpArrayXRV">(&FinanceSimulator::getTimeStamps);
    c.method<"getHighData as QlpArrayXRV">(&FinanceSimulator::getHighData);
    c.method<"getLowData as QlpArrayXRV">(&FinanceSimulator::getLowData);
    c.method<"getOpenData as QlpArrayXRV">(&FinanceSimulator::getOpenData);
    c.method<"getCloseData as QlpArrayXRV">(&FinanceSimulator::getCloseData);
    c.method<"getVolData as QlpArrayXRV">(&FinanceSimulator::getVolData);
}

const HostClass kClass("QlpFinanceSimulatorXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
