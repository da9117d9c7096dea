/*
 * Lowers this process's soft RLIMIT_AS for as long as an AddressSpaceLimit lives, and measures how
 * much address space is in use.
 */
#include "tests/support/address_space_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>

namespace qlx::test {

bool addressSpaceCanBeLimited() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#else
    return true;
#endif
}

std::uint64_t addressSpaceInUse() {
#ifdef __GLIBC__
    // Hands back what free heap memory it can first, so that less of it counts as in use.
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    // The first number of statm counts pages: 1000 pages of 4096 bytes give 4096000.
    return statm >> pages ? pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

AddressSpaceLimit::AddressSpaceLimit(std::uint64_t bytes) {
    // The address and thread sanitizers reserve far more address space than they use.
    if (!addressSpaceCanBeLimited()) return;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    before_ = limit.rlim_cur;
    // The hard limit stays, so the destructor may raise the soft one again.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, bytes);
    limited_ = setrlimit(RLIMIT_AS, &limit) == 0;
}

AddressSpaceLimit::~AddressSpaceLimit() {
    if (!limited_) return;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = before_;
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace qlx::test
