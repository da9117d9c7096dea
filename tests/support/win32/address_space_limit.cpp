#include "tests/support/address_space_limit.h"

namespace qlx::test {

// Windows commits what it hands out, so an allocation of gigabytes already fails on a smaller machine.
AddressSpaceLimit::AddressSpaceLimit(std::uint64_t) {}

AddressSpaceLimit::~AddressSpaceLimit() = default;

}  // namespace qlx::test
