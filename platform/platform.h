#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

// All that Quelplot asks of the operating system. `win32/` and `posix/` each implement every function.

namespace qlx::platform {

// ---- Files

/// Opens a file as `fopen` does. `wideName` is the same name in UTF-16, or null; a system with wide names tries it
/// first.
std::FILE* openFile(const char* name, const char16_t* wideName, const char* mode);

// ---- Time

/// The local date and time at that many seconds after 1970-01-01 00:00:00 UTC, where the system can tell.
std::optional<std::tm> localTime(std::int64_t seconds);

}  // namespace qlx::platform
