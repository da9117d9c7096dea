// Registering a drawing area that holds many others as a resource: a surface registers one that has merged 40,000
// small areas under 100 names, and each registration has to tell it apart from one that holds the registering surface.
#include <string>

#include "bench/workload.h"
#include "engine/base/draw_area.h"

namespace qlx::bench {
namespace {

const Workload kHeldResource("resource-held-40k", [] {
    const Ref<DrawArea> picture = DrawArea::create();
    picture->setSize(200, 200);
    for (int i = 0; i < 40'000; ++i) {
        const Ref<DrawArea> piece = DrawArea::create();
        piece->setSize(2, 2, 0x3366CC);
        picture->merge(piece.get(), i % 200, i / 200, 0, 0);
    }
    return [picture] {
        const Ref<DrawArea> surface = DrawArea::create();
        for (int i = 0; i < 100; ++i) surface->setResource(std::to_string(i).c_str(), picture.get());
    };
});

}  // namespace
}  // namespace qlx::bench
