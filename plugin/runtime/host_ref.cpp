#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

void lock(HostObject object) {
    if (object) host.lockObject(object);
}

void unlock(HostObject object) {
    if (object) host.unlockObject(object);
}

void lock(HostString string) {
    if (string) host.lockString(string);
}

void unlock(HostString string) {
    if (string) host.unlockString(string);
}

}  // namespace qlx::plugin
