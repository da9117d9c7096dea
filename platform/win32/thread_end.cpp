#include <windows.h>

#include <new>

#include "platform/platform.h"

namespace qlx::platform {

// A fiber-local slot's callback runs as its thread ends, also in a library that the program loaded, which a C++
// thread-local's destructor of such a library may not do safely. 64-bit Windows has one calling convention, so the
// callback is `ending` itself.
std::uintptr_t newThreadEndSlot(ThreadEnd ending) {
    const DWORD slot = FlsAlloc(reinterpret_cast<PFLS_CALLBACK_FUNCTION>(ending));
    if (slot == FLS_OUT_OF_INDEXES) throw std::bad_alloc();
    return slot;
}

void setThreadEndValue(std::uintptr_t slot, void* value) {
    FlsSetValue(static_cast<DWORD>(slot), value);
}

}  // namespace qlx::platform
