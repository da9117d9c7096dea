#include "engine/api/wrapper_base.h"

#include <deque>

namespace abc {
namespace {

using Items = std::vector<std::unique_ptr<QlpObject>>;

/// What the containers of the wrappers being deleted under the outermost container held, in their order.
thread_local Items* orphans = nullptr;

}  // namespace

// The outermost container deletes the wrappers of all the containers inside it, each before those that follow it,
// as if the deletions had nested.
AutoDeleteContainer::~AutoDeleteContainer() {
    if (orphans) {
        for (auto& item : items_) orphans->push_back(std::move(item));
        return;
    }
    std::deque<std::unique_ptr<QlpObject>> waiting(std::make_move_iterator(items_.begin()),
                                                   std::make_move_iterator(items_.end()));
    Items released;
    orphans = &released;
    while (!waiting.empty()) {
        waiting.front().reset();
        waiting.pop_front();
        waiting.insert(waiting.begin(), std::make_move_iterator(released.begin()),
                       std::make_move_iterator(released.end()));
        released.clear();
    }
    orphans = nullptr;
}

}  // namespace abc
