#include "engine/api/wrapper_base.h"

#include "engine/base/release_chain.h"

namespace abc {

// A wrapper may own a container in turn, so the deletions go through the chain of releases.
AutoDeleteContainer::~AutoDeleteContainer() {
    for (auto& item : items_) {
        qlx::deleteInChain(item.release());
    }
}

}  // namespace abc
