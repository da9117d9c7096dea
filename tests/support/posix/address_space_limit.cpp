#include "tests/support/address_space_limit.h"

#include <sys/resource.h>

#include <algorithm>

namespace qlx::test {

AddressSpaceLimit::AddressSpaceLimit([[maybe_unused]] std::uint64_t bytes) {
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer reserves far more address space than it uses
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    before_ = limit.rlim_cur;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, bytes);
    limited_ = setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

AddressSpaceLimit::~AddressSpaceLimit() {
    if (!limited_) return;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = before_;
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace qlx::test
