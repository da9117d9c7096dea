/*
 * Converts through `localtime_r`, which fills the caller's record and shares no buffer between
 * threads.
 */
#include "platform/platform.h"

namespace qlx::platform {

std::optional<std::tm> localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    if (!localtime_r(&time, &local)) return std::nullopt;
    return local;
}

}  // namespace qlx::platform
