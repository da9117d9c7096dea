/*
 * Maps thread-end slots to pthread keys, whose destructor is the callback.
 */
#include <pthread.h>

#include <new>

#include "platform/platform.h"

namespace qlx::platform {

std::uintptr_t newThreadEndSlot(ThreadEnd ending) {
    pthread_key_t key{};
    if (pthread_key_create(&key, ending) != 0) throw std::bad_alloc();
    return key;
}

// Sets the value for the calling thread only; null means no call.
void setThreadEndValue(std::uintptr_t slot, void* value) {
    pthread_setspecific(static_cast<pthread_key_t>(slot), value);
}

}  // namespace qlx::platform
