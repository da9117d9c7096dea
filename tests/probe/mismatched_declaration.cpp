// Rows whose declaration does not fit their C++ types. Built with MISMATCH set to one of the cases, the file must fail
// to compile; with MISMATCH 0 it holds only rows that fit, and compiles.
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

struct Gauge {
    void setLevel(int) {}
    void setRange(double, double) {}
    double level() const { return 0; }
};

void declare(ClassBuilder<Gauge>& c) {
#if MISMATCH == 1  // a parameter of another type
    c.method<"setLevel(level as string)">(&Gauge::setLevel);
#elif MISMATCH == 2  // a parameter too many
    c.method<"setLevel(level as integer, step as integer)">(&Gauge::setLevel);
#elif MISMATCH == 3  // a parameter too few
    c.method<"setRange(low as double)">(&Gauge::setRange);
#elif MISMATCH == 4  // a result of another type
    c.method<"level as string">(&Gauge::level);
#elif MISMATCH == 5  // a twin that differs in more than the conversion
    c.method<"setLevel(level as integer)", "setLevel(level as double)">(&Gauge::setLevel);
#elif MISMATCH == 6  // a bar between types that are not an integer and a colour
    c.method<"setLevel(level as integer|double)">(&Gauge::setLevel);
#else
    c.method<"setLevel(level as integer|color)">(&Gauge::setLevel);
    c.method<"setRange(low as double, high as double)">(&Gauge::setRange);
    c.method<"level as double">(&Gauge::level);
#endif
}

const HostClass kClass("QlpArrayXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
