#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/host.h"

namespace qlx::test {

/// A test that is a host program. It fails if it leaves a host object, array or string alive.
class HostTest : public testing::Test {
protected:
    explicit HostTest(const standin::HostSettings& settings = {}) : host_(std::in_place, settings), host(*host_) {}

    void TearDown() override { EXPECT_EQ(host.living(), 0) << "host values are left alive"; }

    /// Starts the plugin afresh under other settings.
    void restart(const standin::HostSettings& settings) {
        TearDown();
        host_.emplace(settings);
    }

private:
    std::optional<standin::Host> host_;

protected:
    standin::Host& host;
};

/// "ClassName: message" of the host exception that `action` raises; empty if it raises none.
template <class Action>
std::string raisedBy(Action action) {
    try {
        action();
    } catch (const standin::HostException& exception) {
        EXPECT_EQ(exception.errorNumber, 0);
        return exception.what();
    }
    return "";
}

inline constexpr const char* kNotInitialized = "QlpNotInitialzedExceptionXRV: Object not initialzed correctly.";

}  // namespace qlx::test
