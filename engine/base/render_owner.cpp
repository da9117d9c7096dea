/*
 * Reads output options as numbers on top of the virtual `getOption`.
 */
#include "engine/base/render_owner.h"

#include "engine/base/arrays.h"
#include "engine/base/number_text.h"

namespace qlx {

double RenderOwner::getOptionNumber(std::string_view name, double fallback) const {
    const char* text = getOption(name);
    return isEmptyText(text) ? fallback : parseDouble(text);
}

double RenderOwner::getPositiveOption(std::string_view name, double fallback) const {
    const double value = getOptionNumber(name, fallback);
    // A NaN fails this comparison too and gives the fallback, which is itself returned unchecked.
    return value > 0 ? value : fallback;
}

}  // namespace qlx
