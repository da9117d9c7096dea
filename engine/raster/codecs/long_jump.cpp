/*
 * Arms the buffer in a frame that stays alive while the calls run, so a jump lands here.
 */
#include "engine/raster/codecs/long_jump.h"

namespace qlx::raster {

bool runUnlessJumped(std::jmp_buf& target, const std::function<void()>& calls) {
    if (setjmp(target) != 0) return false;
    calls();
    return true;
}

}  // namespace qlx::raster
