#include "engine/base/draw_area.h"

#include <unordered_set>
#include <vector>

namespace qlx {

bool DrawArea::keepsAlive(const DrawArea& holder, const DrawArea& target) {
    std::vector<const DrawArea*> waiting{&holder};
    std::unordered_set<const DrawArea*> seen{&holder};
    while (!waiting.empty()) {
        const DrawArea* current = waiting.back();
        waiting.pop_back();
        if (current == &target) return true;
        current->forEachHeldSurface([&](const DrawArea& held) {
            if (seen.insert(&held).second) waiting.push_back(&held);
        });
    }
    return false;
}

}  // namespace qlx
