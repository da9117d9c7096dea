#pragma once

#include <cstdint>

namespace qlx {

/// A serial number, from 0, that no other call in this process gets. Safe from any thread.
std::int64_t nextObjectId();

}  // namespace qlx
