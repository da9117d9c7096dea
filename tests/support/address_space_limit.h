#pragma once

#include <cstdint>

namespace qlx::test {

/// While it lives, an allocation beyond `bytes` of address space fails, as it does on a host without that much memory,
/// in place of taking the machine. Where the system or the address sanitizer offers no such limit, it does nothing.
/// Whether `AddressSpaceLimit` takes effect here; where it does not, a test keeps the sizes that it asks for small.
bool addressSpaceCanBeLimited();

/// The address space that the process has taken, once the heap has given back what it keeps free, so that a limit can
/// leave a test a known room; 0 where the system does not say.
std::uint64_t addressSpaceInUse();

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::uint64_t bytes);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    std::uint64_t before_ = 0;
    bool limited_ = false;
};

}  // namespace qlx::test
