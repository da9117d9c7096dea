#include "tests/support/address_space_limit.h"

namespace qlx::test {

// Wine hands out what Linux overcommits, so nothing here makes an allocation of gigabytes fail in time.
bool addressSpaceCanBeLimited() {
    return false;
}

std::uint64_t addressSpaceInUse() {
    return 0;
}

AddressSpaceLimit::AddressSpaceLimit(std::uint64_t) {}

AddressSpaceLimit::~AddressSpaceLimit() = default;

}  // namespace qlx::test
