#pragma once

#include <cstdlib>

#include "tests/support/host_test.h"

namespace qlx::test {

/// A host program over the classes of tests/probe/.
class ProbeTest : public HostTest {
protected:
    ProbeTest() : HostTest(onProbe({})) { deaths(); }

    void restart(const standin::HostSettings& settings) { HostTest::restart(onProbe(settings)); }

    /// Calls a shared method.
    template <class... Arguments>
    standin::Value call(const char* name, const Arguments&... arguments) const {
        return host.shared().call(name, arguments...);
    }

    /// The names of the wrappers that died since the last call, in order.
    std::string deaths() const { return call("deaths").asString(); }

private:
    static standin::HostSettings onProbe(standin::HostSettings settings) {
        const char* library = std::getenv("QUELPLOT_PROBE");
        settings.library = library ? library : "QUELPLOT_PROBE is not set";
        return settings;
    }
};

}  // namespace qlx::test
